#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/kinds/condition_type.h"
#include "data/statics/data.h"
#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class TreasureBoxData;
class TreasureBoxRewardData;

/// The widgets of `TreasureBoxPopupView`.
class TreasureBoxPopupView_Base : public Quillane::UIBase {
public:
    /// One reward of a box.
    struct RewardCard {
        Engine::Ref<Engine::SceneObject> GO_Self;
        Engine::Ref<Engine::RectTransform> RTF_Self;
        Engine::Ref<Engine::SceneObject> GO_Badge;
        Engine::Ref<Engine::Image> IMG_BG;
        Engine::Ref<Engine::Image> IMG_icon;
        Engine::Ref<Engine::Label> TMP_amount;
        Engine::Ref<Engine::Label> TMP_BonusMultiple;

        ENGINE_FIELDS(RewardCard, GO_Self, RTF_Self, GO_Badge, IMG_BG, IMG_icon, TMP_amount, TMP_BonusMultiple)
    };

    /// One of the better rewards that a video earns.
    struct ExRewardCard : RewardCard {
        ENGINE_FIELDS(ExRewardCard, GO_Self, RTF_Self, GO_Badge, IMG_BG, IMG_icon, TMP_amount, TMP_BonusMultiple)
    };

protected:
    Engine::Ref<Engine::SceneObject> GO_Root;
    Engine::Ref<Engine::CanvasGroup> CVG_Bg;
    Engine::Ref<Engine::Image> IMG_BoxThumbnail;
    Engine::Ref<Engine::Label> TMP_Title;
    Engine::Ref<Engine::Label> TMP_Claim;
    Engine::Ref<Engine::RectTransform> RTF_Reward_Card_BG;
    Engine::Ref<Engine::Button> BTN_PlayRv;
    Engine::Ref<Engine::Button> BTN_SkipRv;
    std::vector<RewardCard> LIST_CLS_RewardCard;
    std::vector<ExRewardCard> LIST_CLS_ExRewardCard;

    ENGINE_COMPONENT(TreasureBoxPopupView_Base, Quillane::UIBase, GO_Root, CVG_Bg, IMG_BoxThumbnail, TMP_Title,
                     TMP_Claim, RTF_Reward_Card_BG, BTN_PlayRv, BTN_SkipRv, LIST_CLS_RewardCard, LIST_CLS_ExRewardCard)
};

/// Offers what is in an opened box, or more for a video.
class TreasureBoxPopupView : public TreasureBoxPopupView_Base {
public:
    using RewardList = Quillane::Rows<TreasureBoxRewardData>;
    /// Told whether the player chose the video.
    using DoneCallback = std::function<void(bool isExReward)>;

    /// Pops in after a second, which lets the lid be seen opening, and then calls `onActivatedAction`. False, and no
    /// callback will come, when the box lacks a reward group or its kind has no popup.
    bool ShowPopup(EConditionType condition, const TreasureBoxData& boxData, const std::string& thumbnail_path,
                   std::function<void()> onActivatedAction, DoneCallback doneCallBack);
    void Refresh(const RewardList& baseRewardList, const RewardList& exRewardList, const std::string& thumbnail_path,
                 std::string_view titleText, std::function<void()> onActivatedAction, DoneCallback doneCallBack);
    void ClosePopup();
    void OnButtonEvent(Engine::Button& button) override;

    /// "x3" for a whole multiple, otherwise "+50".
    static std::string GetText_AmountDifference(int baseRewardAmount, int exRewardAmount);

private:
    static constexpr float SHOW_PLAY_TIME = 0.4f;
    static constexpr float SHOW_START_ALPHA_VALUE = 0.0f;
    static constexpr float OPEN_POPUP_DELAY = 1.0f;

    template <class Card>
    void FillCards(const std::vector<Card>& cards, const RewardList& rewards);
    void SetRewardCardData(const TreasureBoxRewardData& rewardData, const RewardCard& rewardCard);
    void SetRewardCardData(const TreasureBoxRewardData& rewardData, const ExRewardCard& rewardCard);
    Engine::Routine Co_ShowAnim(float targetTime, std::function<void()> onActivated);

    Engine::Curve _animCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> _rtfPopup;
    DoneCallback _doneCallBack;

    ENGINE_COMPONENT(TreasureBoxPopupView, TreasureBoxPopupView_Base, _animCurve, _rtfPopup)
};

}  // namespace Tarnwick
