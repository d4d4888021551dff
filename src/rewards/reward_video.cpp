/*
 * Puts notices for the player around the ad helper's rewarded video. `Play` does not call
 * `CheckReady`, so asking first is up to the caller.
 */
#include "rewards/reward_video.h"

#include "app/ads/ads_helper.h"
#include "app/analytics/analytics_helper.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "session/progress/user_data.h"

namespace Tarnwick::RewardVideo {

bool CheckReady() {
    if (AdsHelper::RewardedVideo::IsAdReady()) return true;
    Quillane::SimpleToastMessage::Show("There are no ads available to watch.\nPlease try again later.");
    return false;
}

void Play(ERewardedPlacement placement, std::function<void()> onEarned) {
    AdsHelper::RewardedVideo::Show(placement, [placement, onEarned = std::move(onEarned)](bool isEarned) {
        if (!isEarned) {
            Quillane::SimpleToastMessage::Show("AD Play Failure");
            return;
        }
        onEarned();
        // Sent after `onEarned`, so the level is read once the reward has been given: a reward
        // that lifts the player from 4 to 5 is reported with 5.
        AnalyticsHelper::SendADExtensionRVEvent(UserData::Level(), Engine::EnumName(placement));
    });
}

}  // namespace Tarnwick::RewardVideo
