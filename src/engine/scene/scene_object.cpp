/*
 * Works out which objects of a tree are active in the scene, tells their components, and searches
 * the tree. A change of activity goes through `RefreshActivity`, which first lets `MarkActivity`
 * settle the flags of the whole subtree and only then calls components, since their callbacks may
 * switch objects again. An object owns its components in the order added, the transform among
 * them.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

// The starting object is listed even if it is inactive; only those below it are tested. Going
// through the transform yields a non-const pointer from a const object.
void Collect(const SceneObject& object, bool includeInactive, std::vector<SceneObject*>& objects) {
    objects.push_back(&object.GetTransform().GetObject());
    for (const Transform* child : object.GetTransform().Children()) {
        if (includeInactive || child->GetObject().IsActiveSelf()) Collect(child->GetObject(), includeInactive, objects);
    }
}

}  // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) == isActive) return;
    RefreshActivity();
    // The parent is told even when an inactive ancestor means that nothing changed in the scene.
    if (const Transform* parent = _transform->Parent()) parent->NotifyChildrenChanged();
}

void SceneObject::RefreshActivity(bool isLeaving) {
    _isLeaving = _isLeaving || isLeaving;
    // All the flags change before the first callback, which may well switch this object again.
    std::vector<Component*> changed;
    MarkActivity(!Parent() || Parent()->_isActiveInScene, changed);

    // Switched back on by a disable callback: those who had yet to hear of it have lost their routines all the same,
    // so they are disabled and enabled again too.
    std::vector<Component*> untold;
    // Say A and B share an object and A's disable callback switches it on again. This nested call
    // then finds B still enabled, though `MarkActivity` has already stopped its routines.
    if (_isActiveInScene) std::ranges::copy_if(changed, std::back_inserter(untold), &Component::IsActiveAndEnabled);
    for (Component* component : untold) {
        // A callback of an earlier one may have disabled this component, and enabling it here
        // would undo that.
        if (!component->IsEnabled()) continue;
        component->SetEnabled(false);
        component->SetEnabled(true);
    }
    for (Component* component : changed) component->Synchronize();
}

void SceneObject::MarkActivity(bool isParentActive, std::vector<Component*>& changed) {
    const bool isActive = isParentActive && _isActiveSelf && !_isTemplate && !_isLeaving;
    // If this flag stays the same, nothing below can change either, so the walk ends here.
    // Switching off a child of an inactive parent touches no component.
    if (std::exchange(_isActiveInScene, isActive) == isActive) return;
    if (!isActive) ++_deactivations;
    for (const auto& component : _components) {
        // Routines stop while the flags are being set, before any callback, so they are lost even
        // if the object is switched on again at once.
        if (!isActive) component->StopAllRoutines();
        if (component.get() != _transform) changed.push_back(component.get());
    }
    for (const Transform* child : _transform->Children()) child->GetObject().MarkActivity(isActive, changed);
}

RectTransform& SceneObject::GetRectTransform() const {
    if (typeid(*_transform) != typeid(RectTransform)) throw std::logic_error(Path() + " has no rectangle");
    return static_cast<RectTransform&>(*_transform);
}

SceneObject* SceneObject::Parent() const {
    return _transform->Parent() ? &_transform->Parent()->GetObject() : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const Transform* found = _transform->Find(path);
    return found ? &found->GetObject() : nullptr;
}

// Searches level by level, which is what makes the result the nearest: with children a and x, and
// another x under a, the queue is a, x, a/x and the direct child wins. The loop goes by index
// because the queue grows under it.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    std::vector<Transform*> queue = _transform->Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& candidate = *queue[i];
        if (candidate.GetObject()._name == name) return &candidate.GetObject();
        queue.insert(queue.end(), candidate.Children().begin(), candidate.Children().end());
    }
    return nullptr;
}

// Makes no callback, which is what copying into a dormant object needs; `AddComponent` follows it
// with `Synchronize`.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return _components.emplace_back(std::move(component)).get();
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    added->Synchronize();
    return added;
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const {
    std::vector<SceneObject*> objects;
    Collect(*this, includeInactive, objects);
    return objects;
}

bool SceneObject::SendMessage(std::string_view method, std::string_view argument) {
    bool isHeard = false;
    // The count is fixed beforehand, so a component added by one of the methods does not get this
    // message.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        // `Invoke` stands on the left so that it is called on every component, even after one has
        // heard.
        isHeard = _components[i]->Invoke(method, argument) || isHeard;
    }
    return isHeard;
}

}  // namespace Engine
