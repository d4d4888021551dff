#include "foundation/ui/assign_helper.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Quillane::AssignHelper {
namespace {

struct Mount {
    Engine::Ref<IClickEventable> view;
};

}  // namespace

bool MountUI(IClickEventable* view) {
    const Engine::Ref<IClickEventable> mounted = view;
    if (!mounted) {
        Engine::Log::Error("[Quillane.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
        return false;
    }
    Engine::Global<Mount>().view = mounted;
    return true;
}

void UnmountUI(const IClickEventable* view) {
    if (MountedUI() == view) {
        Engine::Global<Mount>().view = nullptr;
    }
}

IClickEventable* MountedUI() {
    return Engine::Global<Mount>().view;
}

}  // namespace Quillane::AssignHelper
