/*
 * Classifies shop entries along four separate lines: the section, the goods granted, the rule for
 * offering a price and the extra on a first purchase. Each enum has its own numbering, so the same
 * integer means different things in each: 20 is `Egg_1` as a category but `NoAds` as an item type.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The shop's sections.
enum class EShopCategory : int {
    Unknown = 0,
    IAP_Noads = 10,
    IAP_Gems = 11,
    IAP_ChapterPack = 12,
    IAP_Legendary_Dinosaur_Pack = 13,
    Egg_1 = 20,
    Egg_2 = 21,
    Game_Currency = 30,
};
ENGINE_ENUM(EShopCategory, Unknown, IAP_Noads, IAP_Gems, IAP_ChapterPack, IAP_Legendary_Dinosaur_Pack, Egg_1, Egg_2,
            Game_Currency)

/// What a product grants.
enum class EShopProductItemType : int {
    Unknown = 0,
    Currency = 1,
    Egg = 2,
    Card_Ally = 3,
    DynamicCurrency = 10,
    NoAds = 20,
};
ENGINE_ENUM(EShopProductItemType, Unknown, Currency, Egg, Card_Ally, DynamicCurrency, NoAds)

/// When a price is offered.
enum class EShopCostExposeStyle : int {
    Unknown = 0,
    ExposureWhenMoneyIsMet = 1,
    ExposureWithoutConditions = 2,
    ExposureWithInterval = 3,
};
ENGINE_ENUM(EShopCostExposeStyle, Unknown, ExposureWhenMoneyIsMet, ExposureWithoutConditions, ExposureWithInterval)

/// What a first purchase adds.
enum class EShopFirstPurchaseCategory : int {
    Unknown = -1,
    // Zero is a real value here, unlike in the three enums above where it is `Unknown`.
    NonCategory = 0,
    NoAds = 1,
};
ENGINE_ENUM(EShopFirstPurchaseCategory, Unknown, NonCategory, NoAds)

}  // namespace Tarnwick
