/*
 * Maps currencies to the event kinds, item types and field objects that go with them, and reads
 * balances for callers that hold only a currency type. It depends on `CurrencyManager` for the
 * balances, while `CurrencyManager` uses the event mapping here when it counts spending.
 */
#include "session/economy/currency_type_extension.h"

#include "session/economy/currency_manager.h"

namespace Tarnwick {

EGlobalEventType CurrencyTypeExtension::ConvertToEventType(ECurrencyType type, bool isSpendingEvent) {
    using enum EGlobalEventType;
    switch (type) {
        case ECurrencyType::Meat: return isSpendingEvent ? SpendMeat : GetMeat;
        case ECurrencyType::Amber: return isSpendingEvent ? SpendAmber : GetAmber;
        case ECurrencyType::Gem: return isSpendingEvent ? SpendJem : GetJem;
        // Both keys share one pair of events, so the event kind alone does not tell which key was
        // gained or spent.
        case ECurrencyType::Key_A:
        case ECurrencyType::Key_B: return isSpendingEvent ? SpendKey : GetKey;
        default: return Unknown;
    }
}

EItemType CurrencyTypeExtension::ConvertToAbsorbItemType(ECurrencyType type) {
    // This relies on both enums giving matching entries the same number, so renumbering one of
    // them would silently yield a different item. A number that `EItemType` lacks gives `Unknown`.
    return Engine::EnumFromNumber<EItemType>(static_cast<int>(type)).value_or(EItemType::Unknown);
}

EIngameObjectType CurrencyTypeExtension::ConvertToIngameObjectType(ECurrencyType type) {
    switch (type) {
        case ECurrencyType::Meat: return EIngameObjectType::Pool_Meat_Small;
        case ECurrencyType::Amber: return EIngameObjectType::Pool_Amber;
        case ECurrencyType::Gem: return EIngameObjectType::Pool_Gem;
        default: return EIngameObjectType::Unknown;
    }
}

bool CurrencyTypeExtension::IsConsumable(ECurrencyType type) {
    // Zero and a negative balance both give false.
    return GetCurrency(type) > 0;
}

int CurrencyTypeExtension::GetCurrency(ECurrencyType type) {
    return CurrencyManager::GetCurrencyAmount(type);
}

ECurrencyType CurrencyTypeConvertHelper::ConvertFromTalentCost(ETalentCost cost) {
    switch (cost) {
        case ETalentCost::Meat: return ECurrencyType::Meat;
        case ETalentCost::Amber: return ECurrencyType::Amber;
        case ETalentCost::Gem: return ECurrencyType::Gem;
        case ETalentCost::RV: return ECurrencyType::Ads;
        default: return ECurrencyType::Unknown;
    }
}

// The cast itself checks nothing, but a number other than that of meat, amber or gems falls to the
// default case and gives `Unknown`.
EIngameObjectType ResourceTypeExtension::ConvertToIngameObjectType(EResourceType type) {
    // The resources that can be carried have the numbers of their currencies.
    return CurrencyTypeExtension::ConvertToIngameObjectType(static_cast<ECurrencyType>(type));
}

}  // namespace Tarnwick
