/*
 * Keeps a single toast view for the whole program and creates it on first need. Show and SetFont
 * reach it through View, which runs Init first, and do nothing if there is no view.
 */
#include "foundation/ui/toast/simple_toast_message.h"

#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "foundation/ui/toast/simple_toast_message_settings.h"
#include "foundation/ui/toast/simple_toast_message_view.h"

namespace Quillane::SimpleToastMessage {
namespace {

struct State {
    Engine::Asset<SimpleToastMessageSettings> settings;
    Engine::Ref<SimpleToastMessageView> view;
};

SimpleToastMessageView* View() {
    Init();
    return Engine::Global<State>().view;
}

}  // namespace

void Init() {
    auto& [settings, view] = Engine::Global<State>();
    // Loaded settings mark the work as begun, so a failed load of them is tried again on the next
    // call.
    if (settings) {
        return;
    }
    settings = Engine::Resources::Load<SimpleToastMessageSettings>("Quillane/SimpleToastMessageSettings");
    if (!settings) {
        Engine::Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
        return;
    }
    view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>("SimpleToastMessageView", nullptr);
    if (!view) {
        Engine::Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        return;
    }
    // The view is created only once, so it has to outlive the scene in which that happens.
    Engine::Scene::KeepAcrossLoads(view->GetObject());
    view->Init(settings->PositionOffset(), settings->BgSprite(), settings->BgColor(), settings->FontAsset(),
               settings->FontMaterial());
    view->SetSortingOrder(settings->SortingOrder());
}

void Show(std::string_view message, std::function<void()> done) {
    // An empty message does not even create the view. Here, as when there is no view, `done` is
    // dropped without being run.
    if (SimpleToastMessageView* view = message.empty() ? nullptr : View()) {
        view->Show(message, std::move(done));
    }
}

void SetFont(const Engine::Asset<Engine::Font>& font, const Engine::Asset<Engine::TextStyle>& fontMaterial) {
    if (SimpleToastMessageView* view = View()) {
        view->SetFont(font, fontMaterial);
    }
}

}  // namespace Quillane::SimpleToastMessage
