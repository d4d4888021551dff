#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// Finds, among many moving boxes, the few that are near a place.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    /// What a box stands for: one piece of one collider.
    struct Key {
        int collider = 0;
        int piece = 0;

        auto operator<=>(const Key&) const = default;
    };

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(const Vector3& center, const Vector3& reach, Key key);
    void Move(Leaf leaf, const Vector3& center, const Vector3& reach);
    void Remove(Leaf leaf);
    /// Appends the keys of all boxes that may touch the given one, in no particular order.
    void Collect(const Vector3& center, const Vector3& reach, std::vector<Key>& keys) const;

private:
    std::unique_ptr<btDbvt> _tree;
};

}  // namespace Engine
