#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "foundation/resources/prefab_loader.h"

/// Turns templates into live objects. A failure is logged and gives none.
namespace Quillane::ObjectUtil {

/// Copies `prefab`, puts the copy under `parent` (if any) and gives it this local pose in place of the template's own.
/// The copy wakes before it is placed, so also when the parent is inactive.
Engine::SceneObject* Instantiate(const Engine::SceneObject* prefab, Engine::Transform* parent,
                                 Engine::Vector3 position = Engine::Math::ZERO,
                                 Engine::Vector3 scale = Engine::Math::ONE,
                                 Engine::Quaternion rotation = Engine::Math::IDENTITY);

/// Says why `copy` did not yield a component of `type`.
void LogMissingComponent(const Engine::SceneObject* copy, const std::type_info& type);

// In the forms below, `pose` is nothing, a position, also a scale, or also a rotation.

/// The `T` on the copy's root. A copy without one stays in the scene.
template <class T, class... Pose>
T* Instantiate(const Engine::SceneObject* prefab, Engine::Transform* parent, const Pose&... pose) {
    const Engine::SceneObject* copy = ObjectUtil::Instantiate(prefab, parent, pose...);
    T* const component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        LogMissingComponent(copy, typeid(T));
    }
    return component;
}

template <class T, class... Pose>
T* Instantiate(const Engine::Component* prefab, Engine::Transform* parent, const Pose&... pose) {
    return ObjectUtil::Instantiate<T>(prefab != nullptr ? &prefab->GetObject() : nullptr, parent, pose...);
}

/// From a resource path. A path that finds nothing gives none without a log line.
template <class T, class... Pose>
T* LoadAndInstantiate(std::string_view path, Engine::Transform* parent, const Pose&... pose) {
    const Engine::SceneObject* prefab = Engine::Resources::LoadTemplate(path);
    return prefab != nullptr ? ObjectUtil::Instantiate<T>(prefab, parent, pose...) : nullptr;
}

/// From a number known to the `PrefabLoader`.
template <class T, class... Pose>
T* LoadAndInstantiate(int key, Engine::Transform* parent, const Pose&... pose) {
    const T* prefab = PrefabLoader::Instance().GetPrefab<T>(key);
    return prefab != nullptr ? ObjectUtil::Instantiate<T>(prefab, parent, pose...) : nullptr;
}

/// Destroys the component's whole object; none is harmless.
void SafeDestroy(const Engine::Component* component);

/// Sets the layer of the object and of all its descendants; none is harmless.
void ChangeLayerWithAllChilds(Engine::SceneObject* object, int layer);

}  // namespace Quillane::ObjectUtil
