#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `LevelInfoView`.
class LevelInfoView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Slider> SLD_Gauge;
    Engine::Ref<Engine::Label> TMP_SliderTxt;
    Engine::Ref<Engine::Label> TMP_LevelTxt;

    ENGINE_COMPONENT(LevelInfoView_Base, Quillane::UIBase, SLD_Gauge, TMP_SliderTxt, TMP_LevelTxt)
};

/// The player's level and experience, without animation.
class LevelInfoView : public LevelInfoView_Base {
public:
    static constexpr std::string_view STR_MAX = "MAX";

    /// Starts to follow the player's progress.
    void Init();
    void Release();
    void OnChangedLevel(int level);
    void OnChangedExp(int currExp);

    ENGINE_COMPONENT(LevelInfoView, LevelInfoView_Base)
};

}  // namespace Tarnwick
