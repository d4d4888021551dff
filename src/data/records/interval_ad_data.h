#pragma once

#include <string>
#include <string_view>

#include "data/statics/data.h"

namespace Tarnwick {

/// How often interstitial ads come in one region.
class IntervalAdData final : public Quillane::Data {
public:
    static constexpr std::string_view DEFAULT_REGION = "default";

    int group = 0;
    std::string region;  ///< A country code, or "default".
    bool is_on = false;
    int required_level = 0;
    float required_exp_prop = 0.0f;  ///< The part of that level that must be done too, 0 to 1.
    int time_interval = 0;           ///< Seconds.

    /// The row for a lower-case country code, or else the default row; null, with an error, for an unknown group.
    static const IntervalAdData* GetByRegion(int group, std::string_view region);

    void ParseJson() override;

    TABLE_COLUMNS(IntervalAdData, group, region, is_on, required_level, required_exp_prop, time_interval)
};

}  // namespace Tarnwick
