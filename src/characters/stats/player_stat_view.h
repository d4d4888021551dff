#pragma once

#include <vector>

#include "characters/stats/stat_info.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

class PlayerStatText;

/// The widgets of the stat panel.
class PlayerStatView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::SceneObject> GO_Content;
    Engine::Ref<Engine::RectTransform> RTF_Background;

    ENGINE_COMPONENT(PlayerStatView_Base, Quillane::UIBase, GO_Content, RTF_Background)
};

/// A small panel that lists the changes to the player's stats, all those of one frame together.
class PlayerStatView : public PlayerStatView_Base {
public:
    void Init();
    /// The stat listener. A report that comes while a batch is on screen replaces that batch.
    void Show(const StatInfo& info);

private:
    static constexpr float MIN_HEIGHT = 102.0f;
    static constexpr float STAY_TIME = 1.5f;
    static constexpr float SHOW_TIME = 0.2f;
    static constexpr float SCROLL_TIME = 0.1f;
    static constexpr float HIDE_TIME = 0.2f;
    static constexpr float DELAY_PER_TEXT = 0.15f;
    static constexpr Engine::Vector2 SHOWING_PIVOT{0.5f, 1.0f};

    Engine::Routine Co_Show();
    Engine::Routine Co_Scroll(float maxHeight);
    Engine::Routine Co_Fade(float from, float to, float duration);
    void ShowBackground(std::size_t lineCount);
    void ShowLines(float lastDelay);

    std::vector<Engine::Ref<PlayerStatText>> _texts;
    Engine::Ref<Engine::CanvasGroup> _CVG_Self;
    Engine::Curve _scrollAnimCurve;
    /// The box that the panel takes once it has unrolled, which is what a screen's band for notices must hold.
    Engine::OptionalRef<Engine::RectTransform> _noticeBox;

    std::vector<StatInfo> _viewInfoQueue;
    Engine::RoutineHandle _coShow;
    Engine::RoutineHandle _coScroll;
    float _originYPos = -1.0f;
    bool _isInitialized = false;
    bool _isShowing = false;

    ENGINE_COMPONENT(PlayerStatView, PlayerStatView_Base, _texts, _CVG_Self, _scrollAnimCurve, _noticeBox)
};

}  // namespace Tarnwick
