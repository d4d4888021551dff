/*
 * Holds one notice view in global state and passes requests on to it. The first showing makes the
 * view, an empty or outranked message is turned away before the notice on screen changes, and
 * hiding never creates a view.
 */
#include "ui/toast/ingame_toast_message.h"

#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "ui/toast/ingame_toast_message_view.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view VIEW_PATH = "UI/IngameToastMessageView";

struct State {
    Ref<IngameToastMessageView> view;
};

}  // namespace

void IngameToastMessage::Init() {
    auto& view = Global<State>().view;
    // A failed load leaves the view null, so the next notice tries again.
    if (view) return;
    view = ObjectUtil::LoadAndInstantiate<IngameToastMessageView>(VIEW_PATH, nullptr);
    if (!view) return Log::Error("[IngameToastMessage.Init] 프리팹을 로드하지 못했습니다.");
    Scene::KeepAcrossLoads(view->GetObject());
    view->Init();
}

bool IngameToastMessage::Show(std::string_view message, float showingDuration, std::function<void()> doneCallback,
                              ToastLayer layer) {
    if (message.empty()) return false;
    Init();
    const auto& view = Global<State>().view;
    if (!view) return false;
    // Only a field notice yields here; a screen notice replaces whichever is up.
    if (layer == ToastLayer::Field && view->IsShowing() && view->Layer() == ToastLayer::Screen) return false;
    view->SetLayer(layer);
    view->Show(message, showingDuration, std::move(doneCallback));
    return true;
}

void IngameToastMessage::HideImmediately() {
    if (const auto& view = Global<State>().view) view->HideImmediately();
}

void IngameToastMessage::HideIfShowing(std::string_view message) {
    const auto& view = Global<State>().view;
    // The text outlives its notice, so a match alone does not prove that it is still up.
    if (view && view->IsShowing() && view->Message() == message) view->HideImmediately();
}

}  // namespace Tarnwick
