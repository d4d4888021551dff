#pragma once

#include <functional>

#include "app/ads/ad_placements.h"

/// A rewarded video as the player meets it: with a notice when there is none, or when it fails.
namespace Tarnwick::RewardVideo {

/// Whether a video is ready; if not, tells the player so.
bool CheckReady();

/// Shows a video. Only one that was watched to its end calls `onEarned` and is reported to the analytics.
void Play(ERewardedPlacement placement, std::function<void()> onEarned);

}  // namespace Tarnwick::RewardVideo
