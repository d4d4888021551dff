/*
 * Drives the on-screen ad panel: the show and hide handlers log the AdManager call they stand for,
 * make it, and log the result when a callback brings one. The one open panel is kept in a global
 * slot, which Create fills and OnClose empties, so the two must stay in step.
 */
#include "app/ads/ad_test_ui.h"

#include "app/ads/ad_manager.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/label.h"

namespace Quillane {
namespace {

using Engine::Text::Format;

constexpr float VIDEO_WAIT_SECONDS = 5.0f;

struct OpenPanel {
    Engine::Ref<AdTestUI> it;
};

}  // namespace

ENGINE_REGISTER(AdTestUI)

void AdTestUI::Create() {
    Engine::Ref<AdTestUI>& open = Engine::Global<OpenPanel>().it;
    if (open) return;
    // A missing template leaves the slot empty, so a later call tries again.
    if (const auto* original = Engine::Resources::LoadTemplate<AdTestUI>("AdTestUI"))
        open = Engine::Instantiate(*original);
}

void AdTestUI::AppendLog(const std::string& text) {
    // The line break goes in front, so after OnClearLog the first entry "a" gives "\na", with an
    // empty line on top.
    _log->SetText(_log->GetText() + "\n" + text);
}

void AdTestUI::OnShowBanner() {
    AppendLog("AdManager.ShowBanner");
    CheckEnabled();
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
    AppendLog("AdManager.ShowInterstitial");
    if (!CheckEnabled()) return;
    if (!AdManager::IsInterstitialReady()) return AppendLog("Interstitial is not ready");

    const auto onComplete = [this](bool wasShown) {
        AppendLog(Format("AdManager.ShowInterstitial.onComplete : {0}", wasShown));
    };
    // The result may come after OnClose has destroyed the panel, and the lambda uses `this`;
    // WhileAlive guards against that.
    AdManager::ShowInterstitial(Engine::WhileAlive(this, onComplete), "", true);
}

void AdTestUI::OnShowRewardVideo() {
    AppendLog("AdManager.ShowRewardedVideo");
    if (!CheckEnabled()) return;
    if (!AdManager::IsRewardedAdReady()) return AppendLog("RewardedVideo is not ready");

    const auto onComplete = [this](AdManager::Code code) {
        AppendLog(Format("AdManager.ShowRewardedVideo.onComplete : {0}", code));
    };
    AdManager::ShowRewardedVideo(Engine::WhileAlive(this, onComplete), "", true, VIDEO_WAIT_SECONDS);
}

void AdTestUI::OnClearLog() {
    _log->SetText("");
}

void AdTestUI::OnClose() {
    // Emptied before the object goes, so that the next Create can open a new panel.
    Engine::Global<OpenPanel>().it = nullptr;
    Engine::Destroy(&GetObject());
}

void AdTestUI::Start() {
    Engine::Scene::KeepAcrossLoads(GetObject());
}

bool AdTestUI::CheckEnabled() {
    if (!AdManager::Enable()) AppendLog("AdManager is disabled");
    return AdManager::Enable();
}

}  // namespace Quillane
