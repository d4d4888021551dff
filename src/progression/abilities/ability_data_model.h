#pragma once

#include <functional>

#include "data/kinds/ability_type.h"
#include "data/kinds/currency_type.h"
#include "progression/stat_receiver.h"

namespace Tarnwick {

class AbilityData;

/// The levels of the abilities, and what the tables say about them at those levels. Levels start at 0.
class AbilityDataModel {
public:
    /// Loads the levels, once.
    static void Init();
    static bool TryLoad();
    static void Save();

    /// -1, with an error, before `Init`.
    static int GetLevel(EAbilityCategory category, EAbilityType type);
    /// The sum of the category's levels.
    static int GetLevelByCategory(EAbilityCategory category);
    /// -1, with an error, when the tables lack the value. A percentage is a fraction.
    static float GetValue(EAbilityCategory category, EAbilityType type);
    static float GetNextValue(EAbilityCategory category, EAbilityType type);
    /// The part of the next level's price that is in this currency.
    static int GetCost(EAbilityCategory category, EAbilityType type, ECurrencyType currency);

    /// The next level has a price and the wallet covers it. The maximum is a separate question.
    static bool CanPurchase(EAbilityCategory category, EAbilityType type);
    /// Some ability has a price with no free part that the wallet covers.
    static bool CanPurchaseByCategory(EAbilityCategory category);
    /// A special ability is also at its maximum once it has used up what the tier allows.
    static bool IsMax(EAbilityCategory category, EAbilityType type);
    static bool IsMaxByCategory(EAbilityCategory category);

    /// Raises the level, tells `done` whether it could, and then saves. Paying is up to `done`.
    static void LevelUp(EAbilityCategory category, EAbilityType type, const std::function<void(bool)>& done);
    /// Hands over what the ability adds to its stat at its present level.
    static void ApplyStat(const AbilityData& ability, const StatReceiver& receiver, bool isShow);

    static void DEV_SetLevel(EAbilityType type, int level);
    static void DEV_AddLevel(EAbilityType type, int added);
};

}  // namespace Tarnwick
