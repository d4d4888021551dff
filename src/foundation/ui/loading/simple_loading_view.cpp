/*
 * Drives two loading layers: one over the full screen that fades, and a lighter one that switches
 * on and off at once and may spin its icon. Init has to come first, since the later calls read the
 * settings it stores. A request flips the visibility flag straight away, and for the full layer
 * Co_Fade then brings the picture after it. While the full layer is wanted, calls for the lighter
 * one are ignored.
 */
#include "foundation/ui/loading/simple_loading_view.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Quillane {

ENGINE_REGISTER(SimpleLoadingView)
ENGINE_REGISTER(SimpleLoadingTestMain)

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings) {
    _settings = settings;

    const auto& full = settings.FullOfScreenInfo;
    // The first fade in starts from the alpha that is set here.
    _fullOfScreen.Group->SetAlpha(0.0f);
    _fullOfScreen.Thumbnail->GetObject().SetActive(full && full->Thumbnail);
    if (full) {
        _fullOfScreen.Thumbnail->SetSprite(full->Thumbnail);
        _fullOfScreen.Dimd->SetColor(full->DimdColor);
    }
    _fullOfScreen.Self->SetActive(false);

    if (const auto& parts = settings.PartsOfScreenInfo) {
        _partsOfScreen.Dimd->SetColor(parts->DimdColor);
        // Without an icon of its own, this layer keeps the picture it has and stays switched on,
        // unlike the full layer's thumbnail.
        if (parts->LoadingIcon) {
            _partsOfScreen.Thumbnail->SetSprite(parts->LoadingIcon);
        }
    }
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowPartsOfScreen() {
    if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen) {
        return;
    }
    _isVisiblePartsOfScreen = true;
    _partsOfScreen.Self->SetActive(true);
    // Co_Rotate writes to this transform every frame, so without one no spin is started.
    if (!_partsOfScreen.ThumbnailRtf) {
        return;
    }
    // The last spin stopped at an arbitrary angle.
    _partsOfScreen.ThumbnailRtf->SetLocalScale(Engine::Math::ONE);
    _partsOfScreen.ThumbnailRtf->SetLocalRotation(Engine::Math::IDENTITY);

    const auto& parts = _settings.PartsOfScreenInfo;
    if (parts && parts->DirectingStyle == EPartsOfScreenIconDirectingStyle::Rotation) {
        BehaviourExtensions::SwapCoroutine(*this, _coPartsOfScreen, Co_Rotate(parts->DirectingSpeed));
    }
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (_isVisibleFullOfScreen || !_isVisiblePartsOfScreen) {
        return;
    }
    _isVisiblePartsOfScreen = false;
    BehaviourExtensions::ReleaseCoroutine(_coPartsOfScreen);
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(std::function<void()> done) {
    // This has to come before the fade: once the full layer counts as visible, HidePartsOfScreen
    // returns early and the lighter layer would stay on.
    HidePartsOfScreen();
    FadeFullOfScreen(true, std::move(done));
}

void SimpleLoadingView::HideFullOfScreen(std::function<void()> done) {
    FadeFullOfScreen(false, std::move(done));
}

void SimpleLoadingView::FadeFullOfScreen(bool isShow, std::function<void()> done) {
    if (_isVisibleFullOfScreen != isShow) {
        _isVisibleFullOfScreen = isShow;
        const int fade = ++_fadeCount;
        BehaviourExtensions::ReleaseCoroutine(_coFullOfScreen);
        // A fade that is cut short still reports to its caller, who already sees the new
        // visibility here.
        CallPendingCallback();

        // If that callback asked for a fade of its own, it is the later wish, and has cut this one short.
        if (fade == _fadeCount) {
            const auto full = _settings.FullOfScreenInfo.value_or(SimpleLoadingSettings::FullOfScreen());
            // Stored before the routine starts, as a fade of zero length reaches its end without
            // waiting for a frame.
            _doneCallback_fullOfScreen = std::move(done);
            BehaviourExtensions::SwapCoroutine(*this, _coFullOfScreen,
                                               Co_Fade(isShow, isShow ? full.Duration_show : full.Duration_hide));
            return;
        }
    }
    // Reached when this state was already asked for, even if its fade is still running, or when a
    // newer fade took over above.
    if (done) {
        done();
    }
}

void SimpleLoadingView::CallPendingCallback() {
    // Taken first: the callback may start the next fade and leave a callback of its own here.
    if (const auto done = std::exchange(_doneCallback_fullOfScreen, nullptr)) {
        done();
    }
}

Engine::Routine SimpleLoadingView::Co_Fade(bool isShow, float duration) {
    if (isShow) {
        _fullOfScreen.Self->SetActive(true);
    }
    // Starting from the present alpha avoids a jump when a fade is reversed: a show stopped at 0.4
    // fades out from 0.4, over the full hide duration.
    const float begin = _fullOfScreen.Group->Alpha();
    const float end = isShow ? 1.0f : 0.0f;
    // A duration of zero skips the loop, and with it the division.
    for (float timer = 0.0f; timer < duration; timer += Engine::Time::Delta()) {
        _fullOfScreen.Group->SetAlpha(Engine::Math::Lerp(begin, end, timer / duration));
        co_await Engine::NextFrame();
    }
    _fullOfScreen.Group->SetAlpha(end);
    _fullOfScreen.Self->SetActive(isShow);
    // Cleared before the callback, which may start a new fade whose handle must not be lost.
    _coFullOfScreen = nullptr;
    CallPendingCallback();
}

Engine::Routine SimpleLoadingView::Co_Rotate(float turnsPerSecond) {
    float angle = 0.0f;
    while (true) {
        // At 0.25 turns per second, a frame of 0.1 s subtracts 9 degrees; from -355 that gives
        // -364, which wraps to -4.
        angle = std::fmod(angle - Engine::Time::Delta() * turnsPerSecond * 360.0f, 360.0f);
        _partsOfScreen.ThumbnailRtf->SetLocalEulerAngles({0.0f, 0.0f, angle});
        co_await Engine::NextFrame();
    }
}

}  // namespace Quillane
