#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `FadeInOutView`.
class FadeInOutView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::CanvasGroup> CVG_Root;
    Engine::Ref<Engine::Image> IMG_Dimd;

    ENGINE_COMPONENT(FadeInOutView_Base, Quillane::UIBase, CVG_Root, IMG_Dimd)
};

/// A layer that covers or uncovers the scene. A new fade stops the running one, whose callback then never comes.
class FadeInOutView : public FadeInOutView_Base {
public:
    void FadeIn(bool immediate, std::function<void()> doneCallback = {});
    void FadeOut(bool immediate, std::function<void()> doneCallback = {});

private:
    static constexpr float FADE_IN_END_ALPHA = 0;
    static constexpr float FADE_OUT_END_ALPHA = 1;

    void Fade(float endAlpha, bool immediate, const Engine::Curve& curve, std::function<void()> doneCallback);

    float _fadeInOutTime = 1;
    Engine::Curve _animCurveFadeIn;
    Engine::Curve _animCurveFadeOut;
    Engine::RoutineHandle _coFadeInOut;

    ENGINE_COMPONENT(FadeInOutView, FadeInOutView_Base, _fadeInOutTime, _animCurveFadeIn, _animCurveFadeOut)
};

}  // namespace Tarnwick
