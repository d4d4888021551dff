#pragma once

#include <vector>

#include "rewards/buffs/reward_buff_manager.h"
#include "rewards/buffs/rv_buff_inst.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tarnwick {

/// Offers buffs for videos: owns their HUD button, their popup and the aura around the dinosaur.
class RVBuffManager {
public:
    static constexpr const char* INGAME_RV_BUFF_VIEW_PATH = "RVBuff/IngameRVBuffView";
    static constexpr const char* RV_BUFF_POPUP_VIEW_PATH = "RVBuff/RVBuffPopupView";
    static constexpr const char* RV_BUFF_EFFECT_VIEW_PATH = "RVBuff/RVBuffEffectView";
    static constexpr const char* VIEW_PARENT_TF_PATH_IN_SCENE = "UI/RootUI/TopUIView";
    static constexpr const char* VIEW_PARENT_TF_LOAD_PATH = "UI/RootCanvas";

    RVBuffManager() = delete;

    /// Once, after `RewardBuffManager::Init`.
    static void Init();

    /// By the order of their rows.
    static const std::vector<RVBuffInst>& RVBuffInsts();
    static void RegisterOnChangeBuffCallBack(RewardBuffManager::Listener listener);
    static void UnregisterOnChangeBuffCallBack(const RewardBuffManager::Listener& listener);

    /// Hangs the aura on `target`; null is ignored.
    static void SetEffectTf(Engine::Transform* target);
    static void SetEffectScale(float scale);

    /// Showing it to a player who has never had a buff starts a short tutorial.
    static void SetActiveEnterBtn(bool isActive);
    /// Null, with an error, before `Init`.
    static Engine::RectTransform* GetEnterBtnRectTransform();
    /// Show or hide all that it has on the HUD.
    static void ShowButtonRoot();
    static void HideButtonRoot();
};

}  // namespace Tarnwick
