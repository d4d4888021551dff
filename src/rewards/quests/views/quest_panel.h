/*
 * Declares the row that `QuestPanelView` creates for an active quest. The base class holds the
 * widgets, and the derived one the settings, the quest and the routines that animate it. `Init`
 * has to come first, as the other methods rely on the quest and goal it stores.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

namespace Legacy {
class ProgressView;
}
class QuestInst;

/// The widgets of `QuestPanel`.
class QuestPanel_Base : public Quillane::UIBase {
protected:
    // Disabled until the goal is reached, so an earlier tap cannot hand the quest in.
    Engine::Ref<Engine::Button> BTN_Complete;
    Engine::Ref<Engine::SceneObject> GO_CompleteText;
    Engine::Ref<Engine::SceneObject> GO_Check;
    Engine::Ref<Engine::SceneObject> GO_CompleteEffect;
    Engine::Ref<Engine::Image> IMG_BG;
    Engine::Ref<Engine::Image> IMG_BgThumnail;
    Engine::Ref<Engine::Image> IMG_Thumbnail;
    // Hidden until the goal is reached, when it takes the place of `IMG_Thumbnail`.
    Engine::Ref<Engine::Image> IMG_Reward;
    Engine::Ref<Engine::Label> TMP_Instruction;
    // Shown only for `Currency` and `Key` rewards.
    Engine::Ref<Engine::Label> TMP_RewardCount;

    ENGINE_COMPONENT(QuestPanel_Base, Quillane::UIBase, BTN_Complete, GO_CompleteText, GO_Check, GO_CompleteEffect,
                     IMG_BG, IMG_BgThumnail, IMG_Thumbnail, IMG_Reward, TMP_Instruction, TMP_RewardCount)
};

/// Where a row stands in the quest panel.
enum class EQuestOrderPriority : int { Top_Priority = 0, Mid_Priority = 1, Bottom_Priority = 2 };
ENGINE_ENUM(EQuestOrderPriority, Top_Priority, Mid_Priority, Bottom_Priority)

/// The HUD row of one active quest. Once the goal is reached it shows the reward, and a tap hands the quest in.
class QuestPanel : public QuestPanel_Base {
public:
    EQuestOrderPriority OrderPriority() const { return _orderPriority; }

    // Call before the row receives progress: with `_targetCount` still 0, a progress of 0 would
    // already count as completed.
    void Init(Engine::Asset<Engine::Sprite> completedSprite, QuestInst& quest);
    void RefreshProgression(int progress);
    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float CO_PROGRESS_TIME = 0.15f;
    static constexpr float CO_Bounce_TIME = 0.05f;
    // The scale at the low point of the bounce; the row shrinks to it and returns to 1, each way
    // in `CO_Bounce_TIME`.
    static constexpr float Bounce_SCALE_RATE = 0.7f;
    // Waited both before the completed look appears and between the bounce and the hand-in.
    static constexpr float SETTLE_TIME = 0.1f;

    Engine::Routine Co_Progress(int progress);
    Engine::Routine Co_HandIn();
    Engine::Routine Co_Scale(float from, float to);
    void ShowGauge(int progress);
    void ShowCount(int progress);
    void ShowCompleted();

    float _completedBgAlpha = 0.78f;
    float _completedThumbnailAlpha = 0.4f;
    Engine::Ref<Legacy::ProgressView> _progressView;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Color _thumbnailBgColor;
    // `QuestPanelView::Refresh` moves top rows to the front and bottom rows to the end; a middle
    // row is not moved itself.
    EQuestOrderPriority _orderPriority = EQuestOrderPriority::Mid_Priority;

    // Not owned: the quest lives in the map of `QuestManager`.
    Engine::Ref<QuestInst> _quest;
    Engine::Asset<Engine::Sprite> _completedSprite;
    int _targetCount = 0;
    // Set as soon as the goal is met and never cleared; `Co_Progress` reads it after its waits.
    bool _isCompleted = false;

    ENGINE_COMPONENT(QuestPanel, QuestPanel_Base, _completedBgAlpha, _completedThumbnailAlpha, _progressView, _animator,
                     _thumbnailBgColor, _orderPriority)
};

}  // namespace Tarnwick
