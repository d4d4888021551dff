#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/ability_type.h"
#include "data/records/tier_records.h"
#include "engine/core/event.h"
#include "progression/stat_receiver.h"

namespace Tarnwick {

/// The saved tier.
class TierUserData {
public:
    static constexpr std::string_view FILE_NAME = "tier_user_data";
    static constexpr std::string_view KEY_TIER_LEVEL = "tier_level";
    static constexpr int FIRST_TIER = 1;

    int TierLevel() const { return _tierLevel; }
    void SetTierLevel(int level) { _tierLevel = level; }

    void Load();
    void Save() const;

private:
    int _tierLevel = FIRST_TIER;
};

/// The dinosaur's tier. Each tier unlocks special abilities, allows all that are unlocked a few more levels, and
/// brings a new body. The next one takes those levels and a price.
class TierDataModel {
public:
    /// The abilities that a tier unlocks, as `EAbilityType` numbers.
    using AbilityIds = std::vector<int>;

    /// Raised after each change of tier with what the new one unlocks, which may be null.
    static Engine::Event<const AbilityIds*>& OnChangeTierLevelForUseAbilities();

    /// Reads the tables and the saved tier afresh.
    static void Init();
    /// A tier that the table lacks reads as the first.
    static void Load();
    static void Save();

    static int GetCurrTierLevel();
    /// Whether this is the last tier.
    static bool IsMax();

    /// Null, with an error, for an unknown tier.
    static const TierData* GetData(int level);
    static bool ExistLevel(int level);
    static int GetEquipmentIdByLevel(int level);
    static std::string GetDescription(int level);
    static const AbilityIds* GetUseAbilitiesIds(int level);
    /// Null, with an error, for an unknown group.
    static const Quillane::Rows<TierCostData>* GetCostDatas(int group);
    /// Null at the last tier.
    static const Quillane::Rows<TierCostData>* GetCostDatasByCurrLevel();

    /// The levels that each unlocked ability may gain during this tier. The last tier carries on the one before it.
    static int GetMaxLevelPerAbilityByCurrLevel();
    /// The levels that earlier tiers allowed the ability.
    static int GetUpgradedLevel(EAbilityType type);
    /// The same two, over all unlocked abilities.
    static int GetTotalMaxLevelByCurrLevel();
    static int GetUpgradedTotalLevel();
    static bool IsEnableAbilityByCurrLevel(EAbilityType type);
    /// The tier that unlocks the ability, or -1.
    static int GetTierLevelByAbilityType(EAbilityType type);

    static bool CanLevelUpByUpgradeCount();
    static bool CanLevelUpByCurrency();
    static bool CanLevelUp();
    /// Pays, rises and changes the equipment. The tier reaches its file with the session's next save, as the wallet
    /// does.
    static bool TryLevelUp();

    /// Jumps to a tier, with the special abilities as they would stand on reaching it.
    static void DEV_TierUpForced(int level, const StatReceiver& changedCallback);
};

}  // namespace Tarnwick
