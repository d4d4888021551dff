/*
 * Keeps a snapshot of each added collider under a reusable id, and files its convex pieces in one
 * bounds tree per layer. Add only reserves the id; Capture then reads the pieces and places their
 * leaves, and Settle is due after a batch of captures. A parallel array of watches lets
 * FindOutdated spot changed objects without touching the larger entries.
 */
#include "engine/physics/collider_set.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace Engine {

int ColliderSet::Add(Collider& collider) {
    // The id freed last is reused first: with ids 0 to 2 in use, removing 1 makes the next Add
    // return 1, not 3.
    if (_freeIds.empty()) {
        _freeIds.push_back(Size());
        _entries.emplace_back();
        _watches.emplace_back();
    }
    const int id = _freeIds.back();
    _freeIds.pop_back();
    _entries[id] = {&collider, ++_lastSerial, collider.Layer(), collider.IsTrigger()};
    _watches[id] = Observe(collider.GetObject());
    return id;
}

void ColliderSet::Remove(int id) {
    // Must precede the reset, which discards the leaf handles and the layer whose tree holds them.
    RemoveLeaves(_entries[id]);
    _entries[id] = {};
    _watches[id] = {};
    _freeIds.push_back(id);
}

void ColliderSet::Capture(int id) {
    Entry& entry = _entries[id];
    _watches[id] = Observe(entry.collider->GetObject());
    entry.isTrigger = entry.collider->IsTrigger();
    entry.pieces.clear();
    entry.collider->AppendPieces(entry.pieces);
    // One piece at no finite place would spoil the tree for all the others.
    std::erase_if(entry.pieces, [](const Convex& piece) {
        // Squares cannot cancel out, so an infinity or NaN in any coordinate reaches the sum.
        return !std::isfinite(Math::SqrLength(piece.center) + Math::SqrLength(piece.Reach()));
    });

    // Leaves are moved in place only while layer and piece count both hold; otherwise all are
    // removed, still under the old layer, and inserted again below.
    if (entry.layer != entry.collider->Layer() || entry.leaves.size() != entry.pieces.size()) RemoveLeaves(entry);
    entry.layer = entry.collider->Layer();
    BoundsTree& tree = _trees.at(entry.layer);
    for (int i = 0; i < std::ssize(entry.pieces); ++i) {
        const Convex& piece = entry.pieces[i];
        if (i < std::ssize(entry.leaves)) {
            tree.Move(entry.leaves[i], piece.center, piece.Reach());
        } else {
            entry.leaves.push_back(tree.Insert(piece.center, piece.Reach(), {id, i}));
        }
    }
}

void ColliderSet::Settle() {
    for (BoundsTree& tree : _trees) tree.Settle();
}

std::vector<int> ColliderSet::FindOutdated() const {
    std::vector<int> outdated;
    for (int id = 0; id < Size(); ++id) {
        const Watch& watch = _watches[id];
        // Free ids have a null object. The others are dereferenced, so a collider must be removed
        // before its object dies.
        if (watch.object && watch != Observe(*watch.object)) outdated.push_back(id);
    }
    return outdated;
}

// Needs an id in use, and must be asked before Capture, which renews the watch.
bool ColliderSet::HasOnlyMoved(int id) const {
    const Watch& watch = _watches[id];
    return watch.layer == watch.object->Layer() && watch.componentCount == watch.object->Components().size();
}

std::vector<BoundsTree::Key> ColliderSet::Near(const Vector3& center, const Vector3& reach, LayerMask layers) const {
    std::vector<BoundsTree::Key> keys;
    Near(center, reach, layers, keys);
    return keys;
}

void ColliderSet::Near(const Vector3& center, const Vector3& reach, LayerMask layers,
                       std::vector<BoundsTree::Key>& keys) const {
    keys.clear();
    for (int layer = 0; layer < std::ssize(_trees); ++layer) {
        if (layers.Contains(layer)) _trees[layer].Collect(center, reach, keys);
    }
    // Keys arrive grouped by layer, so sorting makes their order independent of layers and tree
    // layout.
    std::ranges::sort(keys);
}

void ColliderSet::RemoveLeaves(Entry& entry) {
    for (const BoundsTree::Leaf leaf : entry.leaves) _trees[entry.layer].Remove(leaf);
    entry.leaves.clear();
}

ColliderSet::Watch ColliderSet::Observe(const SceneObject& object) {
    return {&object, object.GetTransform().WorldVersion(), object.Layer(), object.Components().size()};
}

}  // namespace Engine
