#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Quillane {

/// Finds component templates by number, through a path format per component type such as "Enemies/{0}".
class PrefabLoader {
public:
    static PrefabLoader& Instance();

    /// Gives each type the format at the same index. Lists that are empty or differ in length are refused.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    /// A failed load is logged, and tried again on the next request.
    template <class T>
    T* GetPrefab(int id) {
        const auto pick = [](const Engine::SceneObject& root) -> Engine::Component* { return root.GetComponent<T>(); };
        return static_cast<T*>(GetPrefab(typeid(T), id, pick));
    }

    template <class T>
    void ClearAllPrefabs() {
        _prefabs.erase(typeid(T));
    }

    std::unordered_map<std::type_index, std::string> _resourcePathSet;

private:
    Engine::Component* GetPrefab(const std::type_info& type, int id,
                                 Engine::Component* (*pick)(const Engine::SceneObject&));

    std::unordered_map<std::type_index, std::map<int, Engine::Component*>> _prefabs;
};

}  // namespace Quillane
