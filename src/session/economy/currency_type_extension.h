#pragma once

#include "data/kinds/currency_type.h"
#include "data/kinds/global_event_type.h"
#include "data/kinds/ingame_object_type.h"
#include "data/kinds/item_type.h"
#include "data/kinds/talent_type.h"

namespace Tarnwick {

// Each conversion gives `Unknown` where there is no counterpart.

namespace CurrencyTypeExtension {

/// The event that counts gaining or spending the currency.
EGlobalEventType ConvertToEventType(ECurrencyType type, bool isSpendingEvent);
EItemType ConvertToAbsorbItemType(ECurrencyType type);
/// The smallest piece that stands for the currency in the field.
EIngameObjectType ConvertToIngameObjectType(ECurrencyType type);
/// Whether the wallet holds any.
bool IsConsumable(ECurrencyType type);
/// The wallet's balance.
int GetCurrency(ECurrencyType type);

}  // namespace CurrencyTypeExtension

namespace CurrencyTypeConvertHelper {

ECurrencyType ConvertFromTalentCost(ETalentCost cost);

}  // namespace CurrencyTypeConvertHelper

namespace ResourceTypeExtension {

EIngameObjectType ConvertToIngameObjectType(EResourceType type);

}  // namespace ResourceTypeExtension

}  // namespace Tarnwick
