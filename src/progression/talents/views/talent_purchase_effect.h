#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tarnwick {

/// The ring that spreads from a talent that has been bought.
class TalentPurchaseEffect : public Quillane::UIBase {
public:
    /// Starts afresh; the callback of an effect that is cut short never comes.
    void Play(Engine::Vector2 pos, float delay, std::function<void()> done);

private:
    static constexpr float ANIM_CIRLCE_TIME = 0.6f;
    static constexpr float START_CIRCLE_SCALE = 0.6f;
    static constexpr float END_CIRCLE_SCALE = 1.5f;

    void OnDisable() override;
    Engine::Routine Co_Play(float delay, std::function<void()> done);
    void SetLook(float alpha, float scale);

    Engine::Ref<Engine::Image> IMG_Circle;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Curve _alphaCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::RoutineHandle _coPlay;

    ENGINE_COMPONENT(TalentPurchaseEffect, Quillane::UIBase, IMG_Circle, _canvasGroup, _alphaCurve)
};

}  // namespace Tarnwick
