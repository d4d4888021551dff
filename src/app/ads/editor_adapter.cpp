/*
 * Answers each show request through RunAfter, whose closure owns the moved callback, so the result
 * comes about a second later and not inside the call.
 */
#include "app/ads/editor_adapter.h"

#include "app/ads/run_after.h"
#include "data/save/user.h"

namespace Quillane {

constexpr double SHOW_SECONDS = 1.0;

void EditorAdapter::ShowInterstitial(AdManager::InterstitialCallback callback, const std::string&, bool, float) {
    RunAfter(SHOW_SECONDS, [callback = std::move(callback)] { callback(true); });
}

void EditorAdapter::ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string&, bool, float) {
    RunAfter(SHOW_SECONDS, [callback = std::move(callback)] {
        // Stored first, so the callback already sees the new time.
        User::SetLastAdTime(Engine::WallClock::Now());
        callback(AdManager::Code::REWARED);
    });
}

}  // namespace Quillane
