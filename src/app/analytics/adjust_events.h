#pragma once

#include <map>
#include <string>

#include "engine/core/fields.h"

namespace Quillane {

/// The attribution service's event token of each fixed milestone; in Quillane/AdjustEvents.
struct AdjustEvents {
    static const AdjustEvents& singleton();

    std::string first_open;
    std::string level_1_start;
    std::string level_1_end;
    std::string level_2_start;
    std::string level_2_end;
    std::string level_3_start;
    std::string level_3_end;
    std::string level_4_end;
    std::string level_5_end;
    std::string level_6_end;
    std::string level_7_end;
    std::string level_8_end;
    std::string level_9_end;
    std::string level_10_end;
    std::string level_20_end;
    std::string level_30_end;
    std::string level_40_end;
    std::string level_50_end;
    std::string level_60_end;
    std::string level_70_end;
    std::string level_80_end;
    std::string level_90_end;
    std::string level_100_end;
    std::string level_110_end;
    std::string level_120_end;
    std::string level_130_end;
    std::string level_140_end;
    std::string level_150_end;
    std::string ad_impression_1;
    std::string ad_impression_3;
    std::string ad_impression_5;
    std::string ad_impression_10;
    std::string ad_impression_20;
    std::string ad_impression_30;
    std::string ad_impression_40;
    std::string ad_impression_50;
    std::string ad_impression_60;
    std::string ad_impression_70;
    std::string ad_impression_80;
    std::string ad_impression_90;
    std::string ad_impression_100;
    std::string first_visit_shop;
    std::string first_shop_ad_reward;

    ENGINE_FIELDS(AdjustEvents, first_open, level_1_start, level_1_end, level_2_start, level_2_end, level_3_start,
                  level_3_end, level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end,
                  level_10_end, level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end,
                  level_80_end, level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end,
                  level_150_end, ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20,
                  ad_impression_30, ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70,
                  ad_impression_80, ad_impression_90, ad_impression_100, first_visit_shop, first_shop_ad_reward)
};

namespace Util {

/// The impression tokens of `AdjustEvents`, by the count of impressions.
const std::map<int, std::string>& ImpressionTokenSet();

}  // namespace Util

}  // namespace Quillane
