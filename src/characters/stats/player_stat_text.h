#pragma once

#include "characters/stats/stat_info.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of one line of the stat panel.
class PlayerStatText_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Up;
    Engine::Ref<Engine::Image> IMG_Down;
    Engine::Ref<Engine::Label> TMP_Name;
    Engine::Ref<Engine::Label> TMP_StatFinal;
    Engine::Ref<Engine::Label> TMP_StatChanged;

    ENGINE_COMPONENT(PlayerStatText_Base, Quillane::UIBase, IMG_Up, IMG_Down, TMP_Name, TMP_StatFinal, TMP_StatChanged)
};

/// One line of the stat panel: a stat's label, its change, and its value turning from the old to the new.
class PlayerStatText : public PlayerStatText_Base {
public:
    float Height() const;
    /// Fades in after `delay`, and switches to the new value `valueChangeDelay` after that.
    void Show(const StatInfo& info, float delay, float valueChangeDelay);

private:
    static constexpr float SHOW_TIME = 0.3f;
    static constexpr float VALUE_CHANGE_TIME = 0.1f;
    static constexpr float VALUE_CHANGE_SCALE = 1.3f;

    Engine::Routine Co_Show(StatInfo info, float delay, float valueChangeDelay);
    Engine::Routine Co_ScaleValue(float from, float to);
    void SetValueScale(float scale);

    Engine::Ref<Engine::CanvasGroup> _CVG_Self;
    Engine::Ref<Engine::RectTransform> _RTF_Self;
    Engine::RoutineHandle _coShow;

    ENGINE_COMPONENT(PlayerStatText, PlayerStatText_Base, _CVG_Self, _RTF_Self)
};

}  // namespace Tarnwick
