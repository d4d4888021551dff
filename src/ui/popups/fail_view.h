#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `FailView`.
class FailView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::CanvasGroup> CVG_Root;
    Engine::Ref<Engine::Label> TMP_YouAreDead;
    Engine::Ref<Engine::Label> TMP_TapToRespawn;

    ENGINE_COMPONENT(FailView_Base, Quillane::UIBase, CVG_Root, TMP_YouAreDead, TMP_TapToRespawn)
};

/// A panel for the player's death that fades in and out. A request during a fade is refused, without its callback.
class FailView : public FailView_Base {
public:
    /// Also refused while it is fully shown.
    void Show(bool immediate, std::function<void()> doneCallback = {});
    void Hide(bool immediate);

private:
    void Lerp(float from, float to, float duration, const Engine::Curve& curve, std::function<void()> doneCallback);

    Engine::Curve _showAnimCurve;
    float _showTime = 1;
    Engine::Curve _hideAnimCurve;
    float _hideTime = 1;
    Engine::RoutineHandle _coLerp;

    ENGINE_COMPONENT(FailView, FailView_Base, _showAnimCurve, _showTime, _hideAnimCurve, _hideTime)
};

}  // namespace Tarnwick
