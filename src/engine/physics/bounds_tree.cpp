#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <bit>

#include "engine/physics/bullet_bridge.inl"

namespace Engine {

namespace {

constexpr float SLACK = 0.5f;  // A box that has moved gets room to move on without changing the tree.

btDbvtVolume VolumeOf(const Vector3& center, const Vector3& reach) {
    return btDbvtVolume::FromCE(ToBullet(center), ToBullet(reach));
}

struct Collector : btDbvt::ICollide {
    explicit Collector(std::vector<BoundsTree::Key>& found) : keys(found) {}

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { keys.push_back(std::bit_cast<BoundsTree::Key>(leaf->data)); }

    std::vector<BoundsTree::Key>& keys;
};

}  // namespace

BoundsTree::BoundsTree() : _tree(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Vector3& center, const Vector3& reach, Key key) {
    return _tree->insert(VolumeOf(center, reach), std::bit_cast<void*>(key));
}

void BoundsTree::Move(Leaf leaf, const Vector3& center, const Vector3& reach) {
    btDbvtVolume volume = VolumeOf(center, reach);
    _tree->update(leaf, volume, SLACK);
}

void BoundsTree::Remove(Leaf leaf) {
    _tree->remove(leaf);
}

void BoundsTree::Collect(const Vector3& center, const Vector3& reach, std::vector<Key>& keys) const {
    if (_tree->empty()) return;
    Collector collector(keys);
    _tree->collideTV(_tree->m_root, VolumeOf(center, reach), collector);
}

}  // namespace Engine
