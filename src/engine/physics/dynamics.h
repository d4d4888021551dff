#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/convex.h"

namespace Engine {

/// What a falling body is made of and how it is moving.
struct BodyState {
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float friction = 0.0f;
    float bounciness = 0.0f;
    bool usesGravity = true;
    bool isAsleep = false;
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};
    Vector3 angularImpulse{0.0f};
};

/// Lets bodies fall, bounce and come to rest against fixed shapes. It knows them only by the caller's ids.
class Dynamics {
public:
    /// Two things touch when one's `layer` bit is among the other's `meets`.
    struct Filter {
        std::uint32_t layer = 0;
        std::uint32_t meets = 0;

        bool operator==(const Filter&) const = default;
    };

    /// Where a step has left a body.
    struct Motion {
        int id = 0;
        Vector3 center;
        Quaternion rotation;
        Vector3 velocity;
        Vector3 angularVelocity;
        bool isAsleep = false;
    };

    /// A body has begun to touch something.
    struct Impact {
        int body = 0;
        int other = 0;
        Vector3 point;
        Vector3 normal;  ///< Towards the body.
    };

    explicit Dynamics(const Vector3& gravity);
    ~Dynamics();

    /// Adds or replaces something that bodies bounce off.
    void PlaceFixed(int id, std::span<const Convex> pieces, Filter filter);
    /// Adds a body, or overrules the simulation for one that exists.
    void PlaceBody(int id, const Convex& shape, Filter filter, const BodyState& state);
    void Remove(int id);
    /// Advances the bodies that are awake and appends what became of them, in the order of their ids.
    void Step(float seconds, std::vector<Motion>& motions, std::vector<Impact>& impacts);

private:
    struct World;

    std::unique_ptr<World> _world;
};

}  // namespace Engine
