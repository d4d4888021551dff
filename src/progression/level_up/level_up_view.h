#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Tarnwick {

class LevelUpView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Animator> AMT_Root;
    Engine::Ref<Engine::Label> TMP_Level;
    Engine::Ref<Engine::Label> TMP_LevelGlow;

    ENGINE_COMPONENT(LevelUpView_Base, Quillane::UIBase, AMT_Root, TMP_Level, TMP_LevelGlow)
};

/// The banner that announces a new level, and fades out by itself.
class LevelUpView : public LevelUpView_Base {
public:
    /// Showing it again while it waits does not prolong the wait.
    void Show(int level, std::function<void()> hideCallback = {});
    /// Only the fade calls the hide callback.
    void Hide(bool immediately);

private:
    static constexpr float WAIT_SHOW_FINISH_TIME = 2.0f;
    static constexpr float HIDE_TIME = 0.4f;

    Engine::Routine Co_WaitShowFinish();
    Engine::Routine Co_Hide();

    Engine::Ref<Engine::CanvasGroup> _CVG_Self;
    Engine::RoutineHandle _coWaitShowFinish;
    Engine::RoutineHandle _coHide;
    std::function<void()> _onHide;

    ENGINE_COMPONENT(LevelUpView, LevelUpView_Base, _CVG_Self)
};

}  // namespace Tarnwick
