/*
 * Shows one shared popup view, loaded on first use and kept for later calls. `ShowPopup` checks
 * the visibility flag, gets the view through `TryLoadView` and hands it a callback that reports
 * the result and clears the flag. Nothing here raises the flag, so a view has to do that through
 * `SetIsVisiblePopup`, or `HidePopup` will do nothing.
 */
#include "app/shell/update_notify_helper.h"

#include "engine/engine.h"

namespace Quillane {
namespace {

struct UpdateNotice {
    Engine::Ref<IUpdateNotifyPopupView> view;
    bool isVisible = false;
};

UpdateNotice& State() {
    return Engine::Global<UpdateNotice>();
}

// Returns false so that `TryLoadView` can log and leave in one statement.
bool Fail(const std::string& text, Engine::Log::Origin origin = Engine::Log::Origin::current()) {
    Engine::Log::Error(text, origin);
    return false;
}

}  // namespace

void UpdateNotifyHelper::ShowPopup(ResultCallback onHideCallback) {
    if (IsVisiblePopup() || !TryLoadView()) {
        if (onHideCallback) onHideCallback(EResult::NotNow);
        return;
    }
    // `std::function` may be copied, so the callback sits behind a shared pointer that all copies
    // use. Emptying it before the call means a second close report, even one made from inside the
    // callback, gives no second answer.
    State().view->Show([held = std::make_shared<ResultCallback>(std::move(onHideCallback))](EResult result) {
        if (const ResultCallback callback = std::exchange(*held, nullptr)) callback(result);
        SetIsVisiblePopup(false);
    });
}

void UpdateNotifyHelper::HidePopup() {
    if (!IsVisiblePopup()) return;
    if (State().view) State().view->Hide();
    // Cleared here too, so hiding does not depend on the view reporting its closing.
    SetIsVisiblePopup(false);
}

bool UpdateNotifyHelper::TryLoadView() {
    if (State().view) return true;

    const auto settings = UpdateNotifySettings::Load();
    if (!settings) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    const std::string& path = settings->ViewPrefabPath();
    if (path.empty()) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
    const Engine::SceneObject* original = Engine::Resources::LoadTemplate(path);
    if (!original) return Fail("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);
    Engine::SceneObject* popup = Engine::Instantiate(*original);
    if (!popup) return Fail("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);

    State().view = popup->GetComponent<IUpdateNotifyPopupView>();
    if (!State().view) {
        return Fail("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " +
                    path);
    }
    // The shared state goes on referring to this view, so the popup has to outlive the scene it
    // was created in.
    Engine::Scene::KeepAcrossLoads(*popup);
    return true;
}

bool UpdateNotifyHelper::IsVisiblePopup() {
    return State().isVisible;
}

void UpdateNotifyHelper::SetIsVisiblePopup(bool value) {
    State().isVisible = value;
}

Engine::Asset<UpdateNotifySettings> UpdateNotifySettings::Load() {
    return Engine::Resources::Load<UpdateNotifySettings>(SettingsPath);
}

}  // namespace Quillane
