#include "foundation/resources/object_util.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/text/type_name.h"

namespace Quillane::ObjectUtil {

Engine::SceneObject* Instantiate(const Engine::SceneObject* prefab, Engine::Transform* parent, Engine::Vector3 position,
                                 Engine::Vector3 scale, Engine::Quaternion rotation) {
    if (prefab == nullptr) {
        Engine::Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    Engine::SceneObject* const copy = Engine::Instantiate(*prefab);
    Engine::Transform& transform = copy->GetTransform();
    if (parent != nullptr) {
        transform.SetParent(parent, false);
    }
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
    transform.SetLocalRotation(rotation);
    return copy;
}

void LogMissingComponent(const Engine::SceneObject* copy, const std::type_info& type) {
    const std::string reason = copy == nullptr ? "[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: "
                                               : "[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: ";
    Engine::Log::Error(reason + FullTypeName(type));
}

void SafeDestroy(const Engine::Component* component) {
    if (component != nullptr) {
        Engine::Destroy(&component->GetObject());
    }
}

void ChangeLayerWithAllChilds(Engine::SceneObject* object, int layer) {
    if (object != nullptr) {
        for (Engine::SceneObject* member : object->Subtree()) {
            member->SetLayer(layer);
        }
    }
}

}  // namespace Quillane::ObjectUtil
