/*
 * Finds a child by its path and words the log errors for failed lookups.
 */
#include "foundation/ui/ui_component_util.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/text/type_name.h"

namespace Quillane::UIComponentUtil {

Engine::Transform* FindChild(ObjectArgument self, std::string_view path) {
    if (self == nullptr) {
        Engine::Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    return self->GetTransform().Find(path);
}

// FindComponent also ends here when `self` is null: it skips FindChild then, so only this message
// is logged.
void LogMissingObject(const std::type_info& type, std::string_view path) {
    Engine::Log::Error(Engine::Text::Format(
        "[UIv2.UIComponentUtil.FindComponent<{0}>] 오브젝트를 찾지 못했습니다. path: {1}", ShortTypeName(type), path));
}

}  // namespace Quillane::UIComponentUtil
