// Conversions between the engine's types and Bullet's, for the source files of this folder only.
#pragma once

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <variant>

#include "engine/physics/convex.h"

namespace Engine {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform PoseOf(const Convex& convex) {
    const Quaternion& q = convex.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(convex.center));
}

/// Bullet's shape for a Convex, held by value so that a query needs no allocation.
class BulletShape {
public:
    /// `rounding` blunts a box's edges, which steadies resting contacts.
    explicit BulletShape(const Convex& convex, float rounding = 0.0f) {
        const Vector3 half = glm::max(convex.halfSize, Vector3(SMALLEST_HALF_SIZE));
        switch (convex.kind) {
            case Convex::Kind::Box:
                _storage.emplace<btBoxShape>(ToBullet(half)).setMargin(std::min({rounding, half.x, half.y, half.z}));
                break;
            case Convex::Kind::Sphere:
                _storage.emplace<btSphereShape>(half.x);
                break;
            case Convex::Kind::Capsule:
                _storage.emplace<btCapsuleShape>(half.x, 2.0f * std::max(half.y - half.x, 0.0f));
                break;
        }
    }

    btConvexShape* Get() {
        return std::visit([](btConvexShape& shape) { return &shape; }, _storage);
    }

private:
    static constexpr float SMALLEST_HALF_SIZE = 0.001f;  // Bullet divides by sizes, and a scale may be 0.

    std::variant<btSphereShape, btBoxShape, btCapsuleShape> _storage{std::in_place_index<0>, 1.0f};
};

}  // namespace Engine
