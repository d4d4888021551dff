#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// An object's pose and its place in the hierarchy. World values are worked out when asked for.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Math::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The product of the local scales; exact unless a rotated object has an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Math::Euler(angles)); }

    Vector3 Forward() const { return Rotation() * Math::FORWARD; }
    Vector3 Right() const { return Rotation() * Math::RIGHT; }
    Vector3 Up() const { return Rotation() * Math::UP; }
    /// Does nothing if `point` is where the object is.
    void LookAt(Vector3 point, Vector3 up = Math::UP);
    /// Turns about the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(_localRotation * Math::Euler(angles)); }

    const Matrix4& WorldMatrix() const {
        if (_isWorldStale) RefreshWorld();
        return _world;
    }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    /// Along an axis scaled to 0 the answer is 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Changes whenever the world pose may have, so that a cache of it can be checked cheaply. Never 0.
    std::uint32_t WorldVersion() const {
        if (_isWorldStale) RefreshWorld();
        return _worldVersion;
    }

    Transform* Parent() const { return _parent; }
    /// Copy this before a loop that adds, removes or reorders children.
    const std::vector<Transform*>& Children() const { return _children; }
    /// The object becomes the last child. Null makes it a root; one of its own descendants is refused.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// True of itself too.
    bool IsChildOf(const Transform& ancestor) const;
    /// The descendant at "a/b", active or not.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// Puts a rectangle where its anchors say. A plain transform has nothing to do.
    virtual void FollowParent() {}
    /// Takes the local pose of `original`, which is of the same type.
    virtual void CopyPose(const Transform& original);

private:
    friend class RectTransform;
    friend class SceneGraph;
    friend class SceneObject;
    friend class TemplateBuilder;

    void MarkWorldStale();
    void RefreshWorld() const;
    std::vector<Transform*>& Siblings() const;
    void NotifyChildrenChanged() const;
    void NotifyRectChanged() const;

    Vector3 _localPosition = Math::ZERO;
    Quaternion _localRotation = Math::IDENTITY;
    Vector3 _localScale = Math::ONE;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4 _world{1};
    mutable Quaternion _worldRotation = Math::IDENTITY;
    mutable Vector3 _worldScale = Math::ONE;
    mutable std::uint32_t _worldVersion = 0;
    mutable bool _isWorldStale = true;

    ENGINE_COMPONENT(Transform, Component)
};

}  // namespace Engine
