#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}

namespace Quillane {

/// What is set by hand for each build, in Quillane/BuildSetting. It is loaded on first use; a build without it logs
/// an error and runs with everything empty or off.
class BuildSetting {
public:
    static const BuildSetting& singleton();

    /// Also true when the program was started as a development build.
    static bool IS_DEV();
    static bool IS_DeployAll() { return singleton()._isDeployAll; }
    /// False until some other getter has loaded the settings.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();

    static const std::string& CODE() { return singleton()._code; }
    static const std::string& DEVELOPER_ID() { return singleton()._developerId; }
    static const std::string& APPLE_STORE_ID() { return singleton()._apple_store_id; }
    static const std::string& ADJUST_KEY() { return singleton()._adjust; }
    static const std::string& ADJUST_SECRET() { return singleton()._adjust_secret; }
    /// The base address of the development endpoint; empty when there is none.
    static const std::string& FIREBASE_URL() { return singleton()._firebase_url; }
    /// The chat channel for error reports: the project's own, or else the one for this kind of build.
    static const std::string& SLACK();

    // The ad units of the platform that the game runs on.
    static const std::string& INTERSTITIAL_AD_ID();
    static const std::string& BANNER_AD_ID();
    static const std::string& REWARDED_AD_ID();
    static const std::string& MREC_AD_ID();
    static const std::string& APPOPEN_AD_ID();

    static const Engine::Asset<Engine::Sprite>& PartnerLogo() { return singleton()._partnerLogo; }

    ENGINE_FIELDS(BuildSetting, _dev, _code, _adjust, _adjust_secret, _apple_store_id, _slack, _slack_deploy_all,
                  _slack_internal, _firebase_url, _developerId, _rewardedVideo_aos, _interstitial_aos, _banner_aos,
                  _rewardedVideo_ios, _interstitial_ios, _banner_ios, _mrec_aos, _mrec_ios, _appopen_ads_aos,
                  _appopen_ads_ios, _partnerLogo, _isOnDebugLogAtReleaseMode, _isDeployAll)

private:
    bool _dev = false;
    std::string _code;
    std::string _adjust;
    std::string _adjust_secret;
    std::string _apple_store_id;
    std::string _slack;
    std::string _slack_deploy_all;
    std::string _slack_internal;
    std::string _firebase_url;
    std::string _developerId;
    std::string _rewardedVideo_aos;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_ios;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::string _mrec_aos;
    std::string _mrec_ios;
    std::string _appopen_ads_aos;
    std::string _appopen_ads_ios;
    Engine::Asset<Engine::Sprite> _partnerLogo;
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;
};

}  // namespace Quillane
