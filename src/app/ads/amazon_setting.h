/*
 * Holds two sets of ids, one per platform, and hides the choice between them: the id getters all
 * go through CurPlatform, so callers need no platform check of their own.
 */
#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Quillane {

/// One bidder's ad-slot ids for each platform; in Quillane/AmazonSetting.
class AmazonSetting {
public:
    struct Slots {
        std::string Banner;
        std::string Interstitial;
        std::string RewardedVideo;

        ENGINE_FIELDS(Slots, Banner, Interstitial, RewardedVideo)
    };

    struct PlatformInfo {
        std::string Id;
        Slots SlotIds;

        ENGINE_FIELDS(PlatformInfo, Id, SlotIds)
    };

    static const AmazonSetting& Instance();

    const PlatformInfo& CurPlatform() const;
    // Like the slot getters below, returns a reference into this object rather than a copy, so it
    // must not outlive the settings.
    const std::string& AppId() const { return CurPlatform().Id; }
    const std::string& BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
    const std::string& InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
    const std::string& RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }

    ENGINE_FIELDS(AmazonSetting, _aosPlatformInfo, _iosPlatformInfo)

private:
    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;
};

}  // namespace Quillane
