#pragma once

#include <functional>
#include <map>

#include "data/kinds/ability_type.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "progression/stat_receiver.h"

namespace Tarnwick {

class IAbilityView;

/// Sells abilities and tiers through their two popups, and passes what is bought on to the player's stats.
class AbilityManager : public Engine::Object {
public:
    ~AbilityManager() override;

    /// Loads abilities and tier, replays every ability into `statReceiver`, and makes the popups.
    void Init(std::function<void()> showCallback, std::function<void()> hideCallback,
              std::function<void()> shopCallback, StatReceiver statReceiver);
    void Save();
    void Release();

    void ShowView(EAbilityCategory category);
    void RefreshAll();

    // These two go to the manager that was initialised last.
    static void ShowSpecialAbilityPopup();
    static void DEV_TierUpForced(int level);

    /// Buys one level, if the wallet covers its whole price.
    void OnBuyUpgrade(EAbilityCategory category, EAbilityType type);
    void OnBuyTier();

private:
    void CreateViews();
    IAbilityView* GetView(EAbilityCategory category) const;
    void PlayOnboarding();
    Engine::Routine Co_Onboarding();

    std::map<EAbilityCategory, Engine::Ref<IAbilityView>> viewSet;
    Engine::RoutineHandle coOnboarding;
    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void()> onEnterShopView;
    StatReceiver onBuyDoneAbility;
};

}  // namespace Tarnwick
