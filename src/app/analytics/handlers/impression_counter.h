#pragma once

#include <string>
#include <vector>

#include "app/analytics/adjust_event_settings.h"

namespace Quillane {

/// A count of impressions for which the attribution settings hold a token.
struct ImpressionMilestone {
    AdjustEventSettings::ESpecificValueStyle Style;
    int Count = 0;
    std::string Token;
};

/// Counts one full-screen ad in the user profile, saves it, and returns the milestones that this ad reached.
/// `family` is `AdImpression_Interstitial` or `AdImpression_RewardedVideo`.
std::vector<ImpressionMilestone> CountImpression(AdjustEventSettings::ESpecificValueStyle family);

}  // namespace Quillane
