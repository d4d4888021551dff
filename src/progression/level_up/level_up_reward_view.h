#pragma once

#include <functional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Tarnwick {

class RewardCard;

class LevelUpRewardView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Claim;
    Engine::Ref<Engine::Button> BTN_PlayRV;
    Engine::Ref<Engine::Label> TMP_ClaimXN;

    ENGINE_COMPONENT(LevelUpRewardView_Base, Quillane::UIBase, BTN_Claim, BTN_PlayRV, TMP_ClaimXN)
};

/// The currencies of a new level, to be claimed as they are or multiplied by a video.
class LevelUpRewardView : public LevelUpRewardView_Base {
public:
    /// Amounts by id.
    using RewardSet = Engine::OrderedMap<int, int>;
    /// Answers, perhaps later, whether the rewards were granted.
    using ClickHandler = std::function<void(bool isPlayRV, std::function<void(bool)> done)>;

    /// Leaves the panel hidden.
    void Init(ClickHandler onClickButton);
    /// The ids are currencies; those beyond the last card are not shown. `hideCallback` comes once it has faded out.
    void Show(const RewardSet& set, int multipleValue, std::function<void()> hideCallback);
    void Hide();

    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float SHOW_HIDE_TIME = 0.2f;
    static constexpr float SHOW_TIME_PER_CARD = 0.1f;
    static constexpr float FIRST_CARD_DELAY = 0.75f * SHOW_HIDE_TIME;

    void ShowCards(const RewardSet& set);
    Engine::Routine Co_Hide();

    Engine::Ref<Engine::CanvasGroup> _CVG_Self;
    std::vector<Engine::Ref<RewardCard>> _rewardCards;
    ClickHandler _onClickButton;
    std::function<void()> _hideCallback;
    Engine::RoutineHandle _coShowHide;
    bool _isButtonLock = false;

    ENGINE_COMPONENT(LevelUpRewardView, LevelUpRewardView_Base, _CVG_Self, _rewardCards)
};

}  // namespace Tarnwick
