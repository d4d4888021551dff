/*
 * Runs the loading screen from the logo to the loaded scene. `Start` launches `Co_Start`, which
 * shows the layout with or without a partner logo and waits for `CO_Loading`: logo animation,
 * fade-out, a gauge that moves while `App` starts up, the scene load, a bounded wait for an
 * interstitial ad and a faster run to the end. Only then is the completion event raised, the done
 * flag set and the object destroyed.
 */
#include "app/loader.h"

#include "app/ads/ad_manager.h"
#include "app/ads/ad_test_ui.h"
#include "app/analytics/analytics_sender.h"
#include "app/app.h"
#include "data/settings/build_setting.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Quillane {
namespace {

using namespace Engine;

constexpr float LOADING_SECONDS = 5.0f;
constexpr float LOGO_SECONDS = 1.0f;
constexpr float AD_WAIT_SECONDS = 7.0f;
constexpr float FINISH_SPEED = 5.0f;
constexpr float GAUGE_START_WIDTH = 15.0f;
constexpr float TIME_SCALE_REPORT_SECONDS = 5.0f;
constexpr int TEST_PANEL_FINGERS = 3;

// Kept outside the component, so that the index can be set before a loader exists and `IsDone`
// still answers after it is destroyed.
struct LoaderState {
    int nextSceneIdx = 1;
    bool isDone = false;
    Event<> onLoadComplete;
};

void Show(CanvasGroup& logo, bool isShown) {
    logo.GetObject().SetActive(isShown);
    logo.SetAlpha(isShown ? 1.0f : 0.0f);
}

/// Takes a second of scaled time. The time scale is logged, because at 0 the game would seem to hang here.
Routine Co_FadeOut(Ref<CanvasGroup> logo) {
    // Starts full, so that the first pass logs at once. It then grows by unscaled time, which runs
    // on even when a scale of 0 holds the fade still.
    float reportTimer = TIME_SCALE_REPORT_SECONDS;
    for (float progress = 0.0f; progress <= 1.0f;) {
        if (reportTimer >= TIME_SCALE_REPORT_SECONDS) {
            reportTimer -= TIME_SCALE_REPORT_SECONDS;
            Log::Info(Text::Format("[Quillane.Loader.Co_Loading.DirectingWhile] timescale: {0}", Time::Scale()));
        }
        reportTimer += Time::UnscaledDelta();
        progress += Time::Delta();
        logo->SetAlpha(1.0f - progress);
        co_await NextFrame();
    }
}

}  // namespace

ENGINE_REGISTER(Loader)

bool Loader::IsDone() {
    return Global<LoaderState>().isDone;
}

Event<>& Loader::OnLoadComplete() {
    return Global<LoaderState>().onLoadComplete;
}

int Loader::NextSceneIdx() {
    return Global<LoaderState>().nextSceneIdx;
}

void Loader::SetNextSceneIdx(int index) {
    Global<LoaderState>().nextSceneIdx = index;
}

void Loader::Start() {
    StartRoutine(Co_Start());
}

void Loader::Update() {
    if (BuildSetting::IS_DEV() && Input::TouchCount() >= TEST_PANEL_FINGERS) AdTestUI::Create();
}

void Loader::OnEnable() {
    Log::Info("[Quillane.Loader.OnEnable]");
}

void Loader::OnDisable() {
    Log::Info("[Quillane.Loader.OnDisable]");
}

void Loader::OnDestroy() {
    Log::Info("[Quillane.Loader.OnDestroy] Begin");
    if (BuildSetting::IS_DEV()) return;

    const std::string& version = Application::Version();
    // Looks at the last part of the version: "1.4.0" sends nothing, "1.4.2" sends the event. A
    // part that is no number gives an empty optional, which also differs from 0 and sends it.
    if (Text::TryParse<int>(Text::Split(version, '.').back()) != 0) {
        AnalyticsSender::CustomEvent().Send("last_promo_fail", {.Strings = {{"version", version}}});
    }
    Log::Info("[Quillane.Loader.OnDestroy] End");
}

Routine Loader::Co_Start() {
    Log::Info("[Quillane.Loader.Start] Begin");
    // `CO_Loading` loads the next scene halfway through, and this object with its running routine
    // must outlive that.
    Scene::KeepAcrossLoads(GetObject());

    const Asset<Sprite> partnerLogo = BuildSetting::PartnerLogo();
    Show(*_logoQuillaneOnly._canvasGroup, partnerLogo == nullptr);
    Show(*_logoWithParnter._canvasGroup, partnerLogo != nullptr);
    if (partnerLogo) ShowPartnerLogo(partnerLogo);

    Log::Info("[Quillane.Loader.Start] Proc Co_Loading");
    if (partnerLogo) {
        co_await CO_Loading(_logoWithParnter._canvasGroup,
                            {_logoWithParnter._quillane._animator, _logoWithParnter._partner._animator});
    } else {
        co_await CO_Loading(_logoQuillaneOnly._canvasGroup, {_logoQuillaneOnly._quillane._animator});
    }

    Log::Info("[Quillane.Loader.Start] Invoke onload complete");
    // Listeners run before the flag is set, so one that asks `IsDone` still gets false. They are
    // then dropped, since the event is global and would hold them beyond this loader.
    OnLoadComplete().Raise();
    OnLoadComplete().Clear();

    Log::Info("[Quillane.Loader.Start] isDone TRUE");
    Global<LoaderState>().isDone = true;
    AfterProc();
    Log::Info("[Quillane.Loader.Start] End");
}

Routine Loader::CO_Loading(Ref<CanvasGroup> logoCanvasGroup, Animators animators) {
    Log::Info("[Quillane.Loader.CO_Loading] Begin");
    _loadingTimer = LOADING_SECONDS;
    // The width laid out in the scene is the full width, so it must be read before `AdvanceGauge`
    // first changes it.
    _gaugeEndSize = _loadingGauge->SizeDelta();
    co_await NextFrame();

    Log::Info("[Quillane.Loader.CO_Loading] Proc. UI Directing");
    for (const auto& animator : animators) animator->Play("Logo");
    co_await Seconds(LOGO_SECONDS);

    Log::Info("[Quillane.Loader.CO_Loading] Proc. UI Alpha Directing");
    co_await Co_FadeOut(logoCanvasGroup);

    Log::Info("[Quillane.Loader.CO_Loading] Proc. Bar Show");
    _bar->SetActive(true);
    ShowLoadingMessage();
    // The last step of the fade can overshoot, say to a progress of 1.02 and so an alpha of -0.02,
    // so the end value is set outright.
    logoCanvasGroup->SetAlpha(0.0f);
    // This wait has no limit. After five seconds the gauge stays full while the timer runs on
    // below zero, and both later loops are then skipped.
    while (!App::IsInitialized()) {
        AdvanceGauge(Time::Delta());
        co_await NextFrame();
    }

    // Comes after the wait, so that the new scene's objects find the start-up finished.
    Scene::Load(NextSceneIdx());
    Log::Info("[Quillane.Loader.CO_Loading] Proc. AD_MONETIZATION");
    float adWait = AD_WAIT_SECONDS;
    // An ad that is ready, a full gauge or the ad limit ends the wait. Both timers fall at the
    // same rate, from at most 5 and from 7, so with these constants the gauge ends it before the
    // limit does.
    while (!AdManager::IsInterstitialReady() && _loadingTimer > 0.0f && adWait > 0.0f) {
        adWait -= Time::Delta();
        AdvanceGauge(Time::Delta());
        co_await NextFrame();
    }

    Log::Info("[Quillane.Loader.CO_Loading] Proc. finish timer");
    // What is left runs off at five times the speed: 4 seconds take 0.8.
    while (_loadingTimer > 0.0f) {
        AdvanceGauge(FINISH_SPEED * Time::Delta());
        co_await NextFrame();
    }
    _loadingGauge->SetSizeDelta(_gaugeEndSize);
    // Gives the full gauge a frame on screen before the object is destroyed.
    co_await NextFrame();
    Log::Info("[Quillane.Loader.CO_Loading] End.");
}

void Loader::ShowPartnerLogo(const Asset<Sprite>& picture) const {
    // A copy, so that the main logo can join the loop without entering the component's own list.
    std::vector<Ref<Image>> images = _logoWithParnter._partner._subLogos;
    images.push_back(_logoWithParnter._partner._mainLogo);
    for (const Ref<Image>& image : images) {
        image->SetSprite(picture);
        image->SetNativeSize();
    }
}

void Loader::ShowLoadingMessage() const {
    // Other languages use the default set. If the chosen set is empty, the message is hidden
    // rather than taken from another language.
    const Sprites* messages = &_loadingMessageSprites;
    if (App::Language() == ESystemLanguage::Japanese) messages = &_loadingMessageSprites_jp;
    if (App::Language() == ESystemLanguage::Korean) messages = &_loadingMessageSprites_kr;

    const Asset<Sprite> message =
        messages->empty() ? nullptr : (*messages)[Random::Range(0, static_cast<int>(messages->size()))];
    _loadingMessage->GetObject().SetActive(message != nullptr);
    _loadingMessage->SetSprite(message);
}

void Loader::AdvanceGauge(float seconds) {
    _loadingTimer -= seconds;
    // With 2 of 5 seconds left the progress is 0.6, so a gauge with a full width of 215 is 135
    // wide. The clamp holds it at full width once the timer is negative.
    const float progress = std::clamp(1.0f - _loadingTimer / LOADING_SECONDS, 0.0f, 1.0f);
    _loadingGauge->SetSizeDelta({std::lerp(GAUGE_START_WIDTH, _gaugeEndSize.x, progress), _gaugeEndSize.y});
}

void Loader::AfterProc() {
    Destroy(&GetObject());
}

}  // namespace Quillane
