/*
 * Raises the saved impression counters for one full-screen ad, the overall one and its family's,
 * then looks up which of the new counts have an attribution token. The profile is saved before the
 * lookup, so the count is kept whether or not it is a milestone.
 */
#include "app/analytics/handlers/impression_counter.h"

#include "data/save/user.h"
#include "engine/core/math.h"

namespace Quillane {

using Engine::Math::SaturatingAdd;
using ValueStyle = AdjustEventSettings::ESpecificValueStyle;

std::vector<ImpressionMilestone> CountImpression(ValueStyle family) {
    const bool isRewarded = family == ValueStyle::AdImpression_RewardedVideo;
    User::SetAdImpressionCount(SaturatingAdd(User::AdImpressionCount(), 1));
    if (isRewarded) {
        User::SetRvImpressionCount(SaturatingAdd(User::RvImpressionCount(), 1));
    } else {
        User::SetIsImpressionCount(SaturatingAdd(User::IsImpressionCount(), 1));
    }
    User::Save();

    std::vector<ImpressionMilestone> reached;
    const auto check = [&](ValueStyle style, int count) {
        const auto token = AdjustEventSettings::Instance().TryGetSpecificEventToken(
            style, AdjustEventSettings::ESpecificActionStyle::Allways, count);
        if (token && !token->empty()) {
            reached.push_back({style, count, *token});
        }
    };
    // One ad can reach two milestones: if it is the 10th overall and the 4th rewarded, 10 and 4
    // are both checked.
    check(ValueStyle::AdImpression_All, User::AdImpressionCount());
    check(family, isRewarded ? User::RvImpressionCount() : User::IsImpressionCount());
    return reached;
}

}  // namespace Quillane
