#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Finds, among many moving boxes, the few that are near a place.
///
/// The boxes are the leaves of a binary tree whose every node holds the box around its two children. A box that moves
/// gets some room to move on before the tree has to change.
class BoundsTree {
public:
    /// A box in the tree, valid until it is removed.
    using Leaf = int;

    /// What a box stands for: one piece of one collider.
    struct Key {
        int collider = 0;
        int piece = 0;

        auto operator<=>(const Key&) const = default;
    };

    Leaf Insert(const Vector3& center, const Vector3& reach, Key key);
    void Move(Leaf leaf, const Vector3& center, const Vector3& reach);
    void Remove(Leaf leaf);
    /// Appends the keys of all boxes that may touch the given one, in no particular order.
    void Collect(const Vector3& center, const Vector3& reach, std::vector<Key>& keys) const;

private:
    static constexpr int NONE = -1;

    struct Node {
        Vector3 low{0.0f};
        Vector3 high{0.0f};
        int parent = NONE;
        int children[2]{NONE, NONE};
        Key key;

        bool IsLeaf() const { return children[0] == NONE; }
    };

    int Allocate();
    void Attach(int leaf);
    void Detach(int leaf);

    std::vector<Node> _nodes;
    std::vector<Vector3> _sums;  ///< Of each node's low and high corners, which say where it is to an added leaf.
    std::vector<int> _free;
    std::vector<int> mutable _stack;
    int _root = NONE;
};

}  // namespace Engine
