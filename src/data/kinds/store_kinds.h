/*
 * Defines the store's products, the way each kind of product is treated and the grants of a
 * subscription. The three enums are independent, and nothing here ties a product name to its
 * category.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a subscription grants.
enum class ESubscriptionRewardType : int {
    Unknown = -1,
    // Zero is not an enumerator here, because `Unknown` is -1; a zeroed integer cast to this type
    // matches nothing in the list.
    GameCurrency = 1,
    Buff = 2,
    Egg = 3,
    NoAds = 10,
};
ENGINE_ENUM(ESubscriptionRewardType, Unknown, GameCurrency, Buff, Egg, NoAds)

/// How the store treats a product.
enum class EProductCategory : int {
    Unknown = 0,
    Consumable = 1,
    Nonconsumable = 2,
    Subscription = 3,
};
ENGINE_ENUM(EProductCategory, Unknown, Consumable, Nonconsumable, Subscription)

/// The store's products.
enum class EProductName : int {
    Unknown = 0,
    // These names are lower case, unlike the other enums, and the list below must spell them
    // identically.
    gem100 = 1,
    gem300 = 2,
    gem700 = 3,
    gem1500 = 4,
    gem4500 = 5,
    gem10000 = 6,
    babydinopack = 7,
    ctpack2 = 8,
    ctpack3 = 9,
    ctpack4 = 10,
    ctpack5 = 11,
    ctpack6 = 12,
    legendarypack = 13,
    legendarypack2 = 14,
    legendarypack3 = 15,
    monthnormal = 16,
    monthsuper = 17,
    fnagem4 = 18,
    fnagem5 = 19,
    fnagem6 = 20,
    fnamnormal = 21,
    fnamsuper = 22,
    fnalegendarypack = 23,
};
ENGINE_ENUM(EProductName, Unknown, gem100, gem300, gem700, gem1500, gem4500, gem10000, babydinopack, ctpack2, ctpack3,
            ctpack4, ctpack5, ctpack6, legendarypack, legendarypack2, legendarypack3, monthnormal, monthsuper, fnagem4,
            fnagem5, fnagem6, fnamnormal, fnamsuper, fnalegendarypack)

}  // namespace Tarnwick
