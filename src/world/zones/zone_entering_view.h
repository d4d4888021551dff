#pragma once

#include <functional>
#include <string>

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `ZoneEnteringView`.
class ZoneEnteringView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::CanvasGroup> CVG_Msg;
    Engine::Ref<Engine::Label> TMP_Message;

    ENGINE_COMPONENT(ZoneEnteringView_Base, Quillane::UIBase, CVG_Msg, TMP_Message)
};

/// The banner that names a zone as the player walks into it.
class ZoneEnteringView : public ZoneEnteringView_Base {
public:
    /// Replaces a banner that is still showing, whose callback is then never called.
    void Show(const std::string& message, std::function<void()> doneCallback = {});
    void HideImmediately();

private:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float TXT_MIN_SCALE = 0.85f;
    static constexpr float SHOWING_DURATION = 1.25f;

    Engine::Routine Co_Show(std::function<void()> doneCallback);
    void SetArrival(float progress);

    Engine::RoutineHandle _coShow;

    ENGINE_COMPONENT(ZoneEnteringView, ZoneEnteringView_Base)
};

}  // namespace Tarnwick
