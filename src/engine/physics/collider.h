#pragma once

#include <vector>

#include "engine/physics/convex.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class Collider;

/// A component that hears what overlaps the colliders on its own object, when one of the two is a trigger.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    /// The layers worth hearing about; other overlaps are not even looked for. Asked when the collider is enabled.
    virtual LayerMask HeardLayers() const { return LayerMask::All(); }
    virtual void OnTriggerEnter([[maybe_unused]] Collider* other) {}
    /// In every physics step, the first included.
    virtual void OnTriggerStay([[maybe_unused]] Collider* other) {}
    /// Not called when either collider is switched off or destroyed.
    virtual void OnTriggerExit([[maybe_unused]] Collider* other) {}
};

/// A volume that follows its object's position, rotation and scale. See docs/physics.md.
class Collider : public Component {
public:
    /// A trigger only reports overlaps; rays and bodies pass through it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    int Layer() const { return GetObject().Layer(); }

    /// Appends the volume as it now stands in the world.
    virtual void AppendPieces(std::vector<Convex>& pieces) const = 0;
    void OnFieldsChanged() override;

private:
    static constexpr int NOT_IN_WORLD = -1;

    void OnEnable() override;
    void OnDisable() override;

    bool _isTrigger = false;
    int _id = NOT_IN_WORLD;

    ENGINE_COMPONENT(Collider, Component, _isTrigger)
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    Vector3 Size() const { return _size; }
    void SetCenter(Vector3 center);
    void SetSize(Vector3 size);

    void AppendPieces(std::vector<Convex>& pieces) const override;

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};

    ENGINE_COMPONENT(BoxCollider, Collider, _center, _size)
};

/// A sphere, which grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void AppendPieces(std::vector<Convex>& pieces) const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;

    ENGINE_COMPONENT(SphereCollider, Collider, _center, _radius)
};

/// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }

    void AppendPieces(std::vector<Convex>& pieces) const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;  ///< With both caps.

    ENGINE_COMPONENT(CapsuleCollider, Collider, _center, _radius, _height)
};

/// An upright wall along a line of (x, z) points.
class WallCollider : public Collider {
public:
    void AppendPieces(std::vector<Convex>& pieces) const override;

private:
    std::vector<Vector2> _points;
    bool _isClosed = false;
    float _height = 4.0f;
    float _thickness = 1.0f;

    ENGINE_COMPONENT(WallCollider, Collider, _points, _isClosed, _height, _thickness)
};

}  // namespace Engine
