#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/collider.h"

namespace Engine {

/// The enabled colliders by id, each as it was when last captured, and searchable by place.
///
/// Ids are handed out in a repeatable way, so ordering by them keeps runs deterministic.
class ColliderSet {
public:
    /// A collider's captured state.
    struct Entry {
        Collider* collider = nullptr;  ///< Null while the id is free.
        std::uint64_t serial = 0;      ///< Tells apart the successive users of an id.
        int layer = 0;
        bool isTrigger = false;
        std::vector<Convex> pieces;  ///< None before the first capture.
        std::vector<BoundsTree::Leaf> leaves;
    };

    int Add(Collider& collider);
    void Remove(int id);
    /// Reads the collider's shape, pose and layer anew.
    void Capture(int id);
    /// Builds the pieces captured since the last call into the trees at once: for after a batch of captures.
    void Settle();
    /// The colliders whose object has moved, or changed its layer or components, since their capture.
    std::vector<int> FindOutdated() const;
    /// Whether nothing but the pose of an outdated collider has changed.
    bool HasOnlyMoved(int id) const;

    /// One more than the highest id.
    int Size() const { return static_cast<int>(_entries.size()); }
    const Entry& operator[](int id) const { return _entries[id]; }
    /// The pieces on some layers that may touch a box, in order.
    std::vector<BoundsTree::Key> Near(const Vector3& center, const Vector3& reach, LayerMask layers) const;
    /// The same, in place of what `keys` held.
    void Near(const Vector3& center, const Vector3& reach, LayerMask layers, std::vector<BoundsTree::Key>& keys) const;

private:
    /// The little that is looked at for every collider in every step, kept apart to stay in the cache.
    struct Watch {
        const SceneObject* object = nullptr;
        std::uint32_t poseVersion = 0;
        int layer = 0;
        std::size_t componentCount = 0;

        bool operator==(const Watch&) const = default;
    };

    static Watch Observe(const SceneObject& object);
    void RemoveLeaves(Entry& entry);

    std::vector<Entry> _entries;
    std::vector<Watch> _watches;
    std::vector<int> _freeIds;
    std::array<BoundsTree, 32> _trees;  ///< By layer, so that a search never visits a layer it does not want.
    std::uint64_t _lastSerial = 0;
};

}  // namespace Engine
