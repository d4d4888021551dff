#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/statics/data.h"

namespace Quillane {

/// A tuning value, read by key. It is the one kind of row that may change after loading, so readers take copies.
class RemoteConfig final : public Data {
public:
    static constexpr std::string_view IS_ON = "IS_ON";
    static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
    static constexpr std::string_view IS_START_LV = "IS_START_LV";
    static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
    static constexpr std::string_view CUT_OP_ID = "CUT_OP_ID";
    static constexpr std::string_view SLOT_COUNT_MAX = "SLOT_COUNT_MAX";
    static constexpr std::string_view EQUIP_DEF_ID = "EQUIP_DEF_ID";
    static constexpr std::string_view DFT_ALLY_SLOT_CNT = "DFT_ALLY_SLOT_CNT";
    static constexpr std::string_view IG_RV_START_WAIT_DURATION = "IG_RV_START_WAIT_DURATION";
    static constexpr std::string_view IG_RV_WAIT_DURATION = "IG_RV_WAIT_DURATION";
    static constexpr std::string_view IG_RV_DURATION = "IG_RV_DURATION";
    static constexpr std::string_view TUT_ALLY_ID = "TUT_ALLY_ID";
    static constexpr std::string_view BUFF_RV_GROUP = "BUFF_RV_GROUP";
    static constexpr std::string_view INGAME_RV_GROUP = "INGAME_RV_GROUP";
    static constexpr std::string_view SHOP_PRODUCT_EXPOSE_ALL = "SHOP_PRODUCT_EXPOSE_ALL";
    static constexpr std::string_view INTERVAL_AD_GROUP = "INTERVAL_AD_GROUP";
    static constexpr std::string_view LEVEL_EXP_GROUP = "LEVEL_EXP_GROUP";
    static constexpr std::string_view REVIVE_COST = "REVIVE_COST";
    static constexpr std::string_view MODEL_CHANGE_MAX_LV = "MODEL_CHANGE_MAX_LV";
    static constexpr std::string_view IS_START_DAY = "IS_START_DAY";
    static constexpr std::string_view LVUP_RW_MUT = "LVUP_RW_MUT";
    static constexpr std::string_view TUT_TALENT_ID = "TUT_TALENT_ID";

    std::string value;

    /// Replaces the value of an existing row; false if there is none.
    static bool Override(std::string_view key, std::string value);

    TABLE_COLUMNS(RemoteConfig, value)
};

namespace RemoteConfigExtension {

/// Empty when there is no such row.
std::string GetRemoteConfigValue(std::string_view key);

}  // namespace RemoteConfigExtension

/// Typed readers of `RemoteConfig`. A missing row, or a text that does not parse, reads as 0.
namespace StringExtension {

std::string RemoteConfigToString(std::string_view key);
int RemoteConfigToInt(std::string_view key);
std::int64_t RemoteConfigToLong(std::string_view key);
float RemoteConfigToFloat(std::string_view key);
double RemoteConfigToDouble(std::string_view key);

}  // namespace StringExtension

}  // namespace Quillane
