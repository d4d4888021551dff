/*
 * Declares a popup that shows one quest at a time. `Init` puts it into its inactive starting
 * state, `Activate` binds a quest and shows it, and `Hide` unbinds it. Button clicks act on the
 * quest that was bound last.
 */
#pragma once

#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

namespace Legacy {
class ProgressView;
}
class PopupMotion;
class QuestInst;

/// The widgets of `QuestPopupView`.
class QuestPopupView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Complete;
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::CanvasGroup> CVG_Bg;
    Engine::Ref<Engine::Image> IMG_ConditionIcon;
    Engine::Ref<Engine::Image> IMG_RewardIcon;
    Engine::Ref<Engine::Label> TMP_ConditionCount;
    Engine::Ref<Engine::Label> TMP_RewardCount;
    Engine::Ref<Engine::Label> TMP_Title;
    Engine::Ref<Engine::Label> TMP_Description;
    Engine::Ref<Engine::Label> TMP_Button;

    ENGINE_COMPONENT(QuestPopupView_Base, Quillane::UIBase, BTN_Complete, BTN_Close, CVG_Bg, IMG_ConditionIcon,
                     IMG_RewardIcon, TMP_ConditionCount, TMP_RewardCount, TMP_Title, TMP_Description, TMP_Button)
};

/// What a giver shows of a quest: its goal and reward, and the button that hands it in.
class QuestPopupView : public QuestPopupView_Base {
public:
    void Init();
    void Activate(QuestInst& quest);
    void Hide();
    void OnButtonEvent(Engine::Button& button) override;

private:
    // `Activate` puts this picture on the button when the goal is met, and `_okSprite` otherwise.
    Engine::Asset<Engine::Sprite> _completeSprite;
    Engine::Asset<Engine::Sprite> _okSprite;
    Engine::Ref<Legacy::ProgressView> _progressView;
    Engine::Ref<PopupMotion> _motion;

    // Null before the first `Activate` and after each `Hide`; a click on the complete button hands
    // in only what is set here.
    Engine::Ref<QuestInst> _quest;
    // Not reset by `Hide`, so it means something only while `_quest` is set.
    bool _isAchieved = false;

    ENGINE_COMPONENT(QuestPopupView, QuestPopupView_Base, _completeSprite, _okSprite, _progressView, _motion)
};

}  // namespace Tarnwick
