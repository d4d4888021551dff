#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.h"
#include "foundation/scene/object_argument.h"

/// Layers and searches over an object and its descendants. Every walk goes depth first, in child order.
namespace Quillane::HierarchyExtensions {

constexpr bool HasLayer(Engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

/// A missing object or an unknown layer name is logged and changes nothing.
void SetLayerWithChildren(ObjectArgument root, int layer);
void SetLayerWithChildren(ObjectArgument root, std::string_view layerName);

/// The first object of that name, `root` itself included.
Engine::SceneObject* GetChildWith(ObjectArgument root, std::string_view name);

/// Every object of that name, `root` itself included. `isActiveOnly` skips hidden objects with their descendants.
std::vector<Engine::SceneObject*> GetChildsWithName(ObjectArgument root, std::string_view name,
                                                    bool isActiveOnly = false);

/// The distinct names that contain `namePart`, each with that part taken out.
std::vector<std::string> GetChildNames(ObjectArgument root, std::string_view namePart, bool isActiveOnly = false);

/// The first descendant of that name, `root` itself excluded.
Engine::Transform* FindRecursive(ObjectArgument root, std::string_view name);

/// The descendant at "a/b".
Engine::SceneObject* FindObject(ObjectArgument root, std::string_view path);
Engine::Transform* FindTransform(ObjectArgument root, std::string_view path);

template <class T>
T* FindComponent(ObjectArgument root, std::string_view path) {
    const Engine::SceneObject* found = FindObject(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

}  // namespace Quillane::HierarchyExtensions
