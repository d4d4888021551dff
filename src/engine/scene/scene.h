#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// Makes an empty, active object.
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
/// Makes an empty, active object with a `RectTransform`.
SceneObject* CreateRectObject(std::string name, Transform* parent = nullptr);

/// Copies a template or a live object with its descendants, its name and its local pose. Only listed fields are
/// copied; references within the copied tree point into the copy. It is awake on return unless it is inactive.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// As above, with `prepare` called on the finished copy just before it wakes.
SceneObject* Instantiate(const SceneObject& original, Transform* parent,
                         const std::function<void(SceneObject&)>& prepare);
/// As above, at a place in the world.
SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

/// The component of `copy` that stands where `original` does on its own object.
Component* CounterpartOf(const Component& original, const SceneObject& copy);
/// Copies the component's whole object, with any of the argument lists above, and returns the component's copy.
template <std::derived_from<Component> T, class... Placement>
T* Instantiate(const T& original, Placement&&... placement) {
    const SceneObject* copy = Instantiate(original.GetObject(), std::forward<Placement>(placement)...);
    return static_cast<T*>(CounterpartOf(original, *copy));
}

/// Destroys the object and its descendants at the end of the frame. Null and repeats are harmless.
void Destroy(SceneObject* object);
void Destroy(SceneObject* object, float delaySeconds);
/// Destroys only the component, at the end of the frame.
void DestroyComponent(Component* component);

/// The objects that are alive, and the loading of scenes.
class Scene {
public:
    /// Replaces every object that is not kept, at the start of the next frame. Settings/Application numbers the scenes.
    static void Load(int index);
    static void Load(std::string resourcePath);
    /// The number of the scene last loaded, or -1.
    static int ActiveIndex();
    /// Lets a root object survive scene loads.
    static void KeepAcrossLoads(SceneObject& root);

    /// In the order made.
    static std::vector<SceneObject*> Roots();
    /// The object at "root/a/b", active or not.
    static SceneObject* Find(std::string_view path);

    /// Every component that is a `T`, in hierarchy order. This walks the scene: not for every frame.
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> matches;
        for (const SceneObject* root : Roots()) {
            if (!includeInactive && !root->IsActiveSelf()) continue;
            for (T* match : root->GetComponentsInChildren<T>(includeInactive)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    static T* FindFirst(bool includeInactive = false) {
        for (const SceneObject* root : Roots()) {
            if (!includeInactive && !root->IsActiveSelf()) continue;
            if (T* match = root->GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }
};

}  // namespace Engine
