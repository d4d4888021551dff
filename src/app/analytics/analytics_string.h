/*
 * Fixes the vocabulary of placements and items as enumerators, each enum followed by an
 * ENGINE_ENUM line that lists the same names. Since the spelling is what gets sent, renaming an
 * enumerator changes the reported data.
 */
#pragma once

#include "engine/core/enum.h"

/// The shell's fixed analytics texts. It is the names of the values that are sent.
namespace Quillane::AnalyticsString {

constexpr const char* COIN = "coin";

// Near twins are separate values: shopcoin is not shop_coin, and levelend is not levelend_ad3x.
enum class AD_Placement {
    none,
    flag,
    shopcoin,
    shopopen_cool_,
    levelend,
    unlock_cool_,
    treasurebox,
    colorchange,
    levelend_ad3x,
    shop_coin,
    shop_item_,
    shadow_open,
    undo,
    redo,
    skinshop,
    ThemePurchase,
    special_enter,
    magic_mid,
    magic_end,
    bonus_enter,
    jump_daily,
    ThemeUnlock,
    ThemeAdCo
};
// Repeats the enumerators above in the same order; a new one has to go into both lists.
ENGINE_ENUM(AD_Placement, none, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, treasurebox, colorchange,
            levelend_ad3x, shop_coin, shop_item_, shadow_open, undo, redo, skinshop, ThemePurchase, special_enter,
            magic_mid, magic_end, bonus_enter, jump_daily, ThemeUnlock, ThemeAdCo)

enum class ItemType { buy, reward, holiday_item };
ENGINE_ENUM(ItemType, buy, reward, holiday_item)

enum class ItemID {
    LevelEnd,
    RoundEnd,
    LevelendAd3x,
    LevelendAd,
    Shop,
    SkinShop,
    LevelendPlay,
    RandomUnlock,
    TreasureShop,
    BonusGame
};
ENGINE_ENUM(ItemID, LevelEnd, RoundEnd, LevelendAd3x, LevelendAd, Shop, SkinShop, LevelendPlay, RandomUnlock,
            TreasureShop, BonusGame)

enum class FB_Placement {
    // Shares names with AD_Placement but not numbers: flag is 0 here and 1 there, so a cast from
    // AD_Placement::flag would give shopcoin.
    flag,
    shopcoin,
    shopopen_cool_,
    levelend,
    unlock_cool_,
    levelend_ad3x,
    skinshop,
    levelend_play,
    skinshop_cute,
    random_unlock,
    app_start
};
ENGINE_ENUM(FB_Placement, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, levelend_ad3x, skinshop,
            levelend_play, skinshop_cute, random_unlock, app_start)

}  // namespace Quillane::AnalyticsString
