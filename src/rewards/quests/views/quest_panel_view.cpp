/*
 * Keeps the list of quest rows and folds it. `AddPanel` and `RemovePanel` create and destroy rows
 * by quest id, and both end in `Refresh`, which fits the viewport to the row count and opens the
 * list fully. The fold button then switches between all rows and a shortened list through
 * `Co_Fold`, while `LateUpdate` holds the button at the viewport's lower edge. `Prepare` must have
 * succeeded before heights are computed, because they come from the prefab.
 */
#include "rewards/quests/views/quest_panel_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/linear_layout.h"
#include "foundation/routines/behaviour_extensions.h"
#include "rewards/quests/quest_inst.h"
#include "rewards/quests/views/quest_panel.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(QuestPanelView_Base)
ENGINE_REGISTER(QuestPanelView)

QuestPanel* QuestPanelView::AddPanel(QuestInst& quest) {
    // Quests may ask for rows before `Start` has run, so both prepare the view; whichever comes
    // second finds the work done.
    if (!Prepare()) return nullptr;
    QuestPanel* panel = Instantiate(*_panelPrefab, RTF_Content.Get());
    _panels.insert_or_assign(quest.ID(), panel);
    panel->Init(_completedSprite, quest);
    // Subscribed after the row's `Init`, which sets the goal that progress is compared with.
    // `RemovePanel` has to pass the same pair to end it.
    quest.OnProceed.Add(panel, &QuestPanel::RefreshProgression);
    Refresh();
    return panel;
}

void QuestPanelView::RemovePanel(QuestInst& quest) {
    const auto found = _panels.find(quest.ID());
    if (found == _panels.end()) return;
    QuestPanel* panel = found->second;
    _panels.erase(found);
    // Unsubscribed before the row is destroyed, so that no progress reaches a dead row. Detaching
    // it takes it out of the layout at once, even if the destruction takes effect later.
    quest.OnProceed.Remove(panel, &QuestPanel::RefreshProgression);
    panel->GetTransform().SetParent(nullptr);
    Destroy(&panel->GetObject());
    Refresh();
}

void QuestPanelView::SetVisibility(bool isVisible) {
    // Hides by transparency alone, so the object stays active and the rows keep being updated.
    _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
    _canvasGroup->SetBlocksHits(isVisible);
}

int QuestPanelView::DEV_GetFirstQuestID() const {
    return _panels.empty() ? 0 : _panels.begin()->first;
}

int QuestPanelView::DEV_GetLastQuestID() const {
    return _panels.empty() ? 0 : std::prev(_panels.end())->first;
}

void QuestPanelView::OnButtonEvent(Button& button) {
    if (&button != BTN_Fold || _coFold.IsRunning()) return;
    if (_foldState == FoldState::Stretched) {
        _foldState = FoldState::Folded;
        // With `_foldEnableCount` at 4, the list folds to 3 rows. The button shows only from 4
        // rows up, so folding always hides at least one.
        _coFold = StartRoutine(Co_Fold(HeightOfRows(_foldEnableCount - 1), STRETCH_BUTTON_ROTATION, 0.0f));
    } else {
        _foldState = FoldState::Stretched;
        _coFold = StartRoutine(Co_Fold(HeightOfRows(static_cast<int>(_panels.size())), 0.0f, STRETCH_BUTTON_ROTATION));
    }
}

void QuestPanelView::Start() {
    if (Prepare()) Refresh();
}

void QuestPanelView::LateUpdate() {
    if (!BTN_Fold->GetObject().IsActiveSelf()) return;
    // The height is subtracted from the viewport's position: at y -100 with a height of 300, the
    // edge lies at -400. Done every frame, so the button follows a running fold.
    const Vector2 bottom = RTF_Viewport->AnchoredPosition() - Vector2(0.0f, RTF_Viewport->Size().y);
    BTN_Fold->GetRectTransform().SetAnchoredPosition(bottom - _foldBtnOffset);
}

bool QuestPanelView::Prepare() {
    // The sprite is loaded last and so marks that both assets are there. After a failure the next
    // call tries again.
    if (_completedSprite) return true;
    _panelPrefab = Resources::LoadTemplate<QuestPanel>(QUEST_PANEL_PATH);
    if (!_panelPrefab) {
        Log::Error("QuestPanelView [Prefab/UI/QuestPanel] 미션 패널의 프리팹이 없습니다.");
        return false;
    }
    _completedSprite = Resources::Load<Sprite>(QUEST_BG_PATH);
    if (!_completedSprite) {
        Log::Error("QuestPanelView [BG/Quest_Complete_BG] 미션 패널의 배경 스프라이트가 없습니다.");
        return false;
    }
    Insets padding = _layoutGroup->Padding();
    // `HeightOfRows` counts one spacing per row, which is one more than lies between them. Half of
    // it goes above the first row and the rest is left below the last. With a spacing of 10 and
    // three rows of 100, the height is 330: 5 above, 320 of rows and gaps, 5 below.
    padding.top = Math::Round(_layoutGroup->Spacing() / 2.0f);
    _layoutGroup->SetPadding(padding);
    return true;
}

void QuestPanelView::Refresh() {
    // A fold that is under way would end at a height meant for the rows as they were.
    Quillane::BehaviourExtensions::ReleaseCoroutine(_coFold);
    const int count = static_cast<int>(_panels.size());
    SetViewportHeight(HeightOfRows(count));
    for (const auto& [id, panel] : _panels) {
        // Each top row is moved in front of the earlier ones, so of several the one visited last
        // stands first.
        if (panel->OrderPriority() == EQuestOrderPriority::Top_Priority) panel->GetTransform().SetAsFirstSibling();
        if (panel->OrderPriority() == EQuestOrderPriority::Bottom_Priority) panel->GetTransform().SetAsLastSibling();
    }
    // The state, the button's angle and the height set above must agree, since the next press
    // chooses its direction from the state alone.
    _foldState = FoldState::Stretched;
    BTN_Fold->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, STRETCH_BUTTON_ROTATION});
    BTN_Fold->GetObject().SetActive(count >= _foldEnableCount);
}

float QuestPanelView::HeightOfRows(int count) const {
    return static_cast<float>(count) * (_panelPrefab->GetRectTransform().Size().y + _layoutGroup->Spacing());
}

void QuestPanelView::SetViewportHeight(float height) {
    RTF_Viewport->SetSize({RTF_Viewport->Size().x, height});
}

// Starts from the viewport's present height, but takes the button's starting angle from the
// caller. `Refresh` stops it when the rows change.
Routine QuestPanelView::Co_Fold(float height, float fromAngle, float toAngle) {
    const float startHeight = RTF_Viewport->Size().y;
    for (float elapsed = 0.0f; elapsed < CO_FOLD_TIME;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float t = elapsed / CO_FOLD_TIME;
        SetViewportHeight(Math::Lerp(startHeight, height, t));
        BTN_Fold->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Math::Lerp(fromAngle, toAngle, t)});
    }
}

}  // namespace Tarnwick
