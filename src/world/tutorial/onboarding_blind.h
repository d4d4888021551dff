#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/curve.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tarnwick {

/// Dims the screen but for a hole over one element, and waits for a tap.
///
/// Four rectangles make the dim and swallow taps; what gets through the hole reaches a button behind them. Inside the
/// hole, a frame dims the margin too, so that the player sees a ring that hugs the element, round at its short side,
/// rather than a pale box behind it. A tap on the dim, which does nothing else, makes the ring beat once, so that the
/// player sees where to tap instead.
class OnboardingBlind : public Quillane::UIBase, public Engine::IPressHandler {
public:
    static constexpr float MIN_TARGET_AREA_SIZE = 200;
    static constexpr float DIRECT_START_SCALE = 5;
    static constexpr float DIRECT_END_SCALE = 1;

    /// Closes in on `target`. A tap in the hole runs `onClick`, which may point at something else; without one, a tap
    /// anywhere ends the pointing.
    void Appear(Engine::RectTransform* target, std::function<void()> onClick = {});
    /// Vanishes at once, and forgets the click action.
    void CancelAppear();
    /// What is being pointed at; may be empty.
    Engine::Ref<Engine::RectTransform> Target() const { return _target; }

    float Alpha() const;
    /// At 0 the layer lets the pointer through.
    void SetAlpha(float alpha);
    float Scale_Target() const;
    void SetScale_Target(float scale);
    void SetWorldPosition_Target(Engine::Vector3 position);

    void OnButtonEvent(Engine::Button& button) override;

private:
    /// How much the ring grows as it beats, and for how long.
    static constexpr float NUDGE_SCALE = 0.2f;
    static constexpr float NUDGE_TIME = 0.35f;

    /// A press that reaches the layer itself has landed on the dim.
    bool WantsPress() const override;
    void OnPointerDown(const Engine::PointerData&) override;
    Engine::Routine Co_Nudge();
    void Awake() override { SetAlpha(0); }
    /// A target that moves, as a button that slides in or a screen that is laid out anew, keeps its hole.
    void LateUpdate() override;

    Engine::Routine Co_Point();
    Engine::Routine Co_Fade(Engine::Curve curve, float duration, float endAlpha, float endScale);
    void FitHoleToTarget();
    void FitFrameToTarget(Engine::Vector2 targetSize);
    /// Lays the four rectangles around the hole.
    void UpdatePadding();
    void Forget();

    Engine::Ref<Engine::Button> BTN_Button;
    Engine::Ref<Engine::RectTransform> RTF_Target, RTF_Left, RTF_Right, RTF_Up, RTF_Down, RTF_Self;
    Engine::Ref<Engine::CanvasGroup> CVG_Group;
    Engine::Curve _appearCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float _appearTime = 0.35f;
    Engine::Curve _disappearCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float _disappearTime = 0.35f;
    Engine::Vector2 _targetMargin{};
    /// A sliced sprite whose window, `_frameWindowRadius` pixels round, lies `_frameWindowInset` pixels in from its
    /// edges; it is masked by the hole.
    Engine::OptionalRef<Engine::Image> _frame;
    float _frameWindowInset = 0;
    float _frameWindowRadius = 1;
    /// Added to the target's size, so that the ring clears the element.
    float _framePadding = 0;
    /// At most this many units a pixel, so that the ring of a wide element does not grow fat.
    float _frameMaxScale = 2;

    Engine::Ref<Engine::RectTransform> _target;
    /// Where the target stood, and on what screen, when the hole was last fitted to it; none while there is no hole.
    std::optional<std::pair<std::uint32_t, Engine::Vector2Int>> _fittedTo;
    std::function<void()> _onClick;
    Engine::RoutineHandle _coNudge;
    Engine::RoutineHandle _coPoint;
    int _playCount = 0;

    ENGINE_COMPONENT(OnboardingBlind, Quillane::UIBase, BTN_Button, RTF_Target, RTF_Left, RTF_Right, RTF_Up, RTF_Down,
                     RTF_Self, CVG_Group, _appearCurve, _appearTime, _disappearCurve, _disappearTime, _targetMargin,
                     _frame, _frameWindowInset, _frameWindowRadius, _framePadding, _frameMaxScale)
};

}  // namespace Tarnwick
