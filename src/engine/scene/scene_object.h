#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Component;
class RectTransform;
class Transform;

namespace Detail {
/// The component as a `T`, or null; engine/scene/component.h has it.
template <class T>
T* ComponentAs(Component* component);
}  // namespace Detail

/// A named node of the scene: a transform and a list of components. The scene owns it; see engine/scene/scene.h for
/// making, copying, finding and destroying objects.
class SceneObject final : public Object {
public:
    SceneObject();
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// The object's own flag.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and all its ancestors are active. Never true of a template.
    bool IsActiveInScene() const { return _isActiveInScene; }
    /// Wakes, enables or disables the components concerned before it returns.
    void SetActive(bool isActive);
    /// Counts the times it has ceased to be active in the scene, which a disabled component cannot otherwise notice.
    unsigned Deactivations() const { return _deactivations; }
    bool IsTemplate() const { return _isTemplate; }

    Transform& GetTransform() const { return *_transform; }
    /// Throws if the object has a plain transform.
    RectTransform& GetRectTransform() const;
    SceneObject* Parent() const;
    /// The descendant at "a/b", active or not; null if there is none.
    SceneObject* Find(std::string_view path) const;
    /// The nearest descendant of that name, at any depth.
    SceneObject* FindDescendant(std::string_view name) const;

    /// In the order added, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Wakes and enables it before returning, if the object is active.
    template <std::derived_from<Component> T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // `T` may be a base class or an interface. The searches include this object and go depth first.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = Detail::ComponentAs<T>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (const SceneObject* object : Subtree(includeInactive)) {
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (const SceneObject* object : Subtree(includeInactive)) object->AppendComponents(matches);
        return matches;
    }
    /// This object and its descendants, parents first; without `includeInactive`, not what is switched off below it.
    std::vector<SceneObject*> Subtree(bool includeInactive = true) const;

    /// Calls the listed method of that name on each component that has it; false if none has.
    bool SendMessage(std::string_view method, std::string_view argument = {});

private:
    friend class SceneGraph;
    friend class TemplateBuilder;
    friend class Transform;

    template <class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (T* match = Detail::ComponentAs<T>(component.get())) matches.push_back(match);
        }
    }
    Component* Attach(std::unique_ptr<Component> component);
    /// Brings the in-scene flags of the subtree, and then its components, in line with its own flags. One that
    /// `isLeaving` is inactive from then on.
    void RefreshActivity(bool isLeaving = false);
    void MarkActivity(bool isParentActive, std::vector<Component*>& changed);

    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    std::size_t _slot = 0;
    int _layer = 0;
    int _startOrder = 0;
    unsigned _deactivations = 0;
    bool _isActiveSelf = true;
    bool _isActiveInScene = false;
    bool _isTemplate = false;
    bool _isKept = false;
    bool _isDoomed = false;
    bool _isLeaving = false;
};

}  // namespace Engine
