#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Finds, among many moving boxes, the few that are near a place.
///
/// The boxes are the leaves of a binary tree whose every node holds the box around its two children. A box that moves
/// gets some room to move on before the tree has to change. Boxes added in a batch (a scene's thousands of pieces) wait
/// for `Settle`, which builds them in all at once: far more cheaply, and into a shallower tree, than one by one. A
/// search finds the same boxes whatever the tree's shape; only their order differs.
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
    /// Appends the keys of all boxes that may touch the given one, in no particular order. Boxes not yet settled are
    /// found too, one by one.
    void Collect(const Vector3& center, const Vector3& reach, std::vector<Key>& keys) const;
    /// Brings the boxes inserted since the last change into the tree: for the owner to call after a batch.
    void Settle();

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
    /// A tree over `leaves`, which it reorders; returns its root.
    int Build(std::span<int> leaves);
    /// Appends the leaves below `node` and frees the nodes between them.
    void Dismantle(int node, std::vector<int>& leaves);

    std::vector<Node> _nodes;
    std::vector<Vector3> _sums;  ///< Of each node's low and high corners, which say where it is to an added leaf.
    std::vector<int> _free;
    std::vector<int> mutable _stack;
    std::vector<int> _waiting;  ///< Leaves inserted and not yet in the tree, in the order inserted.
    int _root = NONE;
};

}  // namespace Engine
