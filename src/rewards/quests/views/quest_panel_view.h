/*
 * Declares a view that keeps one row per quest in a map keyed by the quest's id, inside a viewport
 * that can be folded. The widget references sit in a base class and the behaviour in the class
 * derived from it. Rows come and go through `AddPanel` and `RemovePanel`, while the fold is a
 * two-valued state with a routine that takes a height and the angles to turn between.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Sprite;
class VerticalLayout;
}  // namespace Engine

namespace Tarnwick {

class QuestInst;
class QuestPanel;

/// The widgets of `QuestPanelView`.
class QuestPanelView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Fold;
    Engine::Ref<Engine::RectTransform> RTF_Content;
    Engine::Ref<Engine::RectTransform> RTF_Viewport;

    ENGINE_COMPONENT(QuestPanelView_Base, Quillane::UIBase, BTN_Fold, RTF_Content, RTF_Viewport)
};

/// The HUD's list of active quests, which can be folded once it grows long.
class QuestPanelView : public QuestPanelView_Base {
public:
    static constexpr const char* QUEST_PANEL_PATH = "Prefab/UI/QuestPanel";
    static constexpr const char* QUEST_BG_PATH = "BG/Quest_Complete_BG";

    /// Null if the row's template or picture is missing.
    QuestPanel* AddPanel(QuestInst& quest);
    void RemovePanel(QuestInst& quest);
    void SetVisibility(bool isVisible);

    /// In the order the rows were added; 0 without rows.
    int DEV_GetFirstQuestID() const;
    int DEV_GetLastQuestID() const;

    void OnButtonEvent(Engine::Button& button) override;

private:
    enum class FoldState { Folded, Stretched };

    static constexpr float CO_FOLD_TIME = 0.1f;
    static constexpr float STRETCH_BUTTON_ROTATION = 180.0f;

    void Start() override;
    void LateUpdate() override;
    bool Prepare();
    void Refresh();
    float HeightOfRows(int count) const;
    void SetViewportHeight(float height);
    // Height and angles are passed by value, so a fold that is under way keeps the figures it was
    // started with, even if `_foldState` changes meanwhile.
    Engine::Routine Co_Fold(float height, float fromAngle, float toAngle);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::VerticalLayout> _layoutGroup;
    int _foldEnableCount = 3;
    Engine::Vector2 _foldBtnOffset{0.0f};

    // From here on the members are working state: unlike the four above, they are not listed in
    // `ENGINE_COMPONENT`.
    Engine::OrderedMap<int, Engine::Ref<QuestPanel>> _panels;
    Engine::Ref<QuestPanel> _panelPrefab;
    Engine::Asset<Engine::Sprite> _completedSprite;
    // A new list begins stretched, so the first change of state can only be a fold.
    FoldState _foldState = FoldState::Stretched;
    Engine::RoutineHandle _coFold;

    ENGINE_COMPONENT(QuestPanelView, QuestPanelView_Base, _canvasGroup, _layoutGroup, _foldEnableCount, _foldBtnOffset)
};

}  // namespace Tarnwick
