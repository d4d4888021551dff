/*
 * Drives what a counter shows besides its number: the icon's pulse, the haptic tick and the icons
 * that fly in. Awake prepares the effect and subscribes to its landings, and OnDestroy
 * unsubscribes. A subclass awaits Co_FlyIcons, which starts a burst and returns about when the
 * first icon lands; the landings come back through OnAbsorbParticle.
 */
#include "ui/counters/counter_display.h"

#include <memory>
#include <optional>

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/coroutine_util.h"
#include "ui/counters/currency_effector.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(CounterDisplay)

namespace {

constexpr std::string_view PULSE_CLIP = "Default";

/// In how many seconds the first and the last icon of a burst land.
struct Arrivals {
    float first;
    float last;
};

}  // namespace

void CounterDisplay::SetSpreadPoint_FromUI(Vector3 worldPosition) {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CounterDisplay::SetAbsorbPoint_FromUI(Vector3 worldPosition) {
    if (_fx) _fx->SetAbsorbPoint_FromUI(worldPosition);
}

void CounterDisplay::SetSpreadPoint_FromWorld(Vector3 worldPos, const Camera& worldCamera,
                                              const RectTransform& uiCanvasRect) {
    // Gives the offset from the screen's centre as a share of the screen: x = 750 on a screen 1000
    // wide is 0.25, which on a canvas 2000 wide at scale 0.5 becomes 250.
    const Vector2 fromCenter = Vector2(worldCamera.WorldToScreenPoint(worldPos)) / Vector2(Screen::Size()) - 0.5f;
    const Vector2 offset = fromCenter * uiCanvasRect.Size() * uiCanvasRect.LocalScale().x;
    SetSpreadPoint_FromUI(uiCanvasRect.Position() + Vector3(offset, 0));
}

void CounterDisplay::SetIcon(const Asset<Sprite>& sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

void CounterDisplay::SetFxInfo(Asset<Sprite> icon, Vector2 size) {
    _fxIcon = std::move(icon);
    _fxSize = size;
}

void CounterDisplay::ClearFxInfo() {
    SetFxInfo(nullptr, {});
}

void CounterDisplay::PlayIconAnim() {
    if (_iconAnim) _iconAnim->Play(PULSE_CLIP);
}

Routine CounterDisplay::Co_FlyIcons(int count, float& length) {
    // The effect never calls back for such a count, so the loop below would not end.
    if (count <= 0) co_return;
    const bool isOwnIcon = !_fxIcon && _icon;
    // Shared, because the effect may outlive this routine.
    const auto arrivals = std::make_shared<std::optional<Arrivals>>();
    _fx->Play(isOwnIcon ? _icon->GetSprite() : _fxIcon, isOwnIcon ? _icon->LocalRect().Size() : _fxSize, count,
              [arrivals](float first, float last) { *arrivals = Arrivals{first, last}; });
    while (!*arrivals) co_await NextFrame();

    const auto [first, last] = **arrivals;
    // The wait below uses up `first`, so only the rest counts: landings from 0.3 to 0.7 s raise a
    // length of 0.25 to 0.4.
    length = std::max(length, last - first);
    co_await Quillane::CoroutineUtil::WaitForSeconds(first);
}

void CounterDisplay::OnAbsorbParticle() {
    const double now = Time::Scaled();
    // Icons that land within the interval share one pulse, while the hook at the end runs for
    // each.
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

void CounterDisplay::Awake() {
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle.Add(this, &CounterDisplay::OnAbsorbParticle);
    }
    _Awake();
}

void CounterDisplay::OnDestroy() {
    if (_fx) _fx->OnAbsorbParticle.Remove(this, &CounterDisplay::OnAbsorbParticle);
    _OnDestroy();
}

}  // namespace Tarnwick
