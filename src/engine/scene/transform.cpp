/*
 * Stores local poses and derives world matrix, rotation and scale from them on demand. A setter
 * marks the transform and all below it stale, and the next world read refreshes it, stale
 * ancestors first. Each transform in the scene hierarchy sits in one sibling list, either its
 * parent's children or the scene graph's roots; SetParent and SetSiblingIndex edit these lists and
 * then tell the components concerned. Templates can be posed but not moved in the hierarchy, and
 * their components are not notified.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/global.h"
#include "engine/scene/guarded.h"
#include "engine/scene/register.h"
#include "engine/scene/scene_graph.h"

namespace Engine {
namespace {

// An axis scaled to about 0 cannot be undone, so it gives 0 instead of infinity: {6, 5, 4} by {2,
// 0, 4} is {3, 0, 1}.
Vector3 DivideOrZero(Vector3 v, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = std::abs(scale[axis]) > 1e-20f ? v[axis] / scale[axis] : 0;
    return v;
}

void Notify(const SceneObject& object, void (Component::*callback)()) {
    if (object.IsTemplate()) return;
    // Counts with an index and reads the size each turn, since a callback may change the list.
    for (std::size_t i = 1; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        CallGuarded(component, [&] { (component.*callback)(); });
    }
}

}  // namespace

ENGINE_REGISTER(Transform)

void Transform::SetLocalPosition(Vector3 position) {
    // `exchange` hands back the old value, so setting an equal position leaves the world values
    // below fresh.
    if (std::exchange(_localPosition, position) != position) MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    // Keeps rounding errors from piling up over repeated turns, and lets `conjugate` stand in for
    // the inverse elsewhere.
    _localRotation = glm::normalize(rotation);
    MarkWorldStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkWorldStale();
}

Quaternion Transform::Rotation() const {
    if (_isWorldStale) RefreshWorld();
    return _worldRotation;
}

Vector3 Transform::WorldScale() const {
    if (_isWorldStale) RefreshWorld();
    return _worldScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Math::Normalize(point - Position());
    if (direction != Math::ZERO) SetRotation(Math::LookRotation(direction, up));
}

// Undoes the poses from the outermost ancestor inward: position, then rotation, then scale. Unlike
// inverting the world matrix, this copes with a scale of 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

// Stopping early is sound because a refresh freshens the ancestors first, so nothing fresh sits
// below something stale.
void Transform::MarkWorldStale() {
    // Everything below a stale transform is stale already.
    if (std::exchange(_isWorldStale, true)) return;
    for (Transform* child : _children) child->MarkWorldStale();
}

void Transform::RefreshWorld() const {
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    _world = Matrix4(Vector4(turn[0] * _localScale.x, 0), Vector4(turn[1] * _localScale.y, 0),
                     Vector4(turn[2] * _localScale.z, 0), Vector4(_localPosition, 1));
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // WorldMatrix refreshes a stale parent, so this must come before the two lines that read
        // the parent's fields directly.
        _world = _parent->WorldMatrix() * _world;
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale *= _parent->_worldScale;
    }
    // Counts from 1 to the maximum and then back to 1, as the maximum modulo itself is 0. A cache
    // that starts at 0 thus never looks current.
    _worldVersion = _worldVersion % std::numeric_limits<std::uint32_t>::max() + 1;
    _isWorldStale = false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // IsChildOf is true of the transform itself, so this refuses both itself and its descendants;
    // either would make a loop that the recursive walks never leave.
    if (GetObject().IsTemplate() || (parent && (parent->IsChildOf(*this) || parent->GetObject().IsTemplate()))) {
        return Log::Error("Cannot give " + GetObject().Path() + " that parent");
    }

    // Read before the move, while the old parent still determines them.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    // Siblings() depends on `_parent`, so the old list must be edited before the exchange and the
    // new one after it.
    std::erase(Siblings(), this);
    const Transform* oldParent = std::exchange(_parent, parent);
    Siblings().push_back(this);
    MarkWorldStale();
    FollowParent();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }

    // Callbacks wait until links and pose are final, so they see the new state.
    for (const SceneObject* object : GetObject().Subtree()) Notify(*object, &Component::OnParentChanged);
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    GetObject().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->GetObject().Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Names may repeat: if the first "a" has no "b" below it, the next "a" is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Global<SceneGraph>().Roots();
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    index = Math::Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (GetObject().IsTemplate() || siblings[index] == this) return;
    std::erase(siblings, this);
    // `index` is the final place, counted after the removal: moving a to 2 in [a, b, c] gives [b,
    // c, a].
    siblings.insert(siblings.begin() + index, this);
    if (_parent) _parent->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Writes the fields directly, bypassing the virtual SetLocalPosition, so it has to mark the world
// values itself.
void Transform::CopyPose(const Transform& original) {
    _localPosition = original._localPosition;
    _localRotation = original._localRotation;
    _localScale = original._localScale;
    MarkWorldStale();
}

void Transform::NotifyChildrenChanged() const {
    Notify(GetObject(), &Component::OnChildrenChanged);
}

void Transform::NotifyRectChanged() const {
    Notify(GetObject(), &Component::OnRectChanged);
}

}  // namespace Engine
