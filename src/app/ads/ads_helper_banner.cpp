/*
 * Keeps the game's single record of the banner, namely whether it was asked for, whether it is
 * meant to be visible and where it sits, and passes requests on to AdManager. Load must come
 * before Show.
 */
#include "app/ads/ad_manager.h"
#include "app/ads/ads_helper.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Tarnwick::AdsHelper {
namespace {

using Quillane::AdManager;

struct BannerState {
    // True once Load has been called; it does not tell whether an ad has arrived.
    bool isLoaded = false;
    bool isVisible = false;
    EBannerPosition position = EBannerPosition::Bottom;
};

BannerState& State() {
    return Engine::Global<BannerState>();
}

}  // namespace

void Banner::Load(EBannerPosition bannerPosition) {
    // A later call changes nothing, not even the position: Load(Bottom) followed by Load(Top)
    // stays at the bottom.
    if (std::exchange(State().isLoaded, true)) return;
    State().position = bannerPosition;
    AdManager::LoadBanner(bannerPosition == EBannerPosition::Bottom ? AdManager::BannerPosiiton::BOTTOM
                                                                    : AdManager::BannerPosiiton::TOP);
}

void Banner::Show() {
    if (!IsLoaded())
        return Engine::Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    State().isVisible = true;
    AdManager::ShowBanner();
}

void Banner::Hide() {
    // Reaches AdManager only if Show came before, so repeated calls do nothing.
    if (std::exchange(State().isVisible, false)) AdManager::HideBanner();
}

bool Banner::IsLoaded() {
    return State().isLoaded;
}

bool Banner::IsVisibled() {
    return State().isVisible;
}

EBannerPosition Banner::BannerPositionEnum() {
    return State().position;
}

}  // namespace Tarnwick::AdsHelper
