#include "foundation/resources/prefab_loader.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "foundation/text/type_name.h"

namespace Quillane {

PrefabLoader& PrefabLoader::Instance() {
    return Engine::Global<PrefabLoader>();
}

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    if (types.empty() || types.size() != pathFormats.size()) {
        Engine::Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (std::size_t index = 0; index < types.size(); ++index) {
        _resourcePathSet[types[index]] = pathFormats[index];
    }
}

Engine::Component* PrefabLoader::GetPrefab(const std::type_info& type, int id,
                                           Engine::Component* (*pick)(const Engine::SceneObject&)) {
    Engine::Component*& prefab = _prefabs[type][id];
    if (prefab != nullptr) {
        return prefab;
    }
    const auto format = _resourcePathSet.find(type);
    if (format == _resourcePathSet.end()) {
        Engine::Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
                           ShortTypeName(type));
        return nullptr;
    }
    const std::string path = Engine::Text::Format(format->second, id);
    if (const Engine::SceneObject* root = Engine::Resources::LoadTemplate(path)) {
        prefab = pick(*root);
    }
    if (prefab == nullptr) {
        Engine::Log::Error(Engine::Text::Format(
            "[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {0},  path: {1}", ShortTypeName(type), path));
    }
    return prefab;
}

}  // namespace Quillane
