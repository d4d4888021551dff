/*
 * Loads the build settings once into a shared slot and hands out values from it. Most getters go
 * through singleton, which puts an empty object in the slot when loading fails, so there is always
 * something to refer to. The ad getters then choose between an Android string and one for other
 * platforms.
 */
#include "data/settings/build_setting.h"

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/resources.h"

namespace Quillane {

using Engine::Global;
using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;

namespace {

constexpr std::string_view PATH = "Quillane/BuildSetting";

struct BuildSettingState {
    Engine::Asset<BuildSetting> instance;
};

const std::string& ForPlatform(const std::string& android, const std::string& other) {
    // Returns a reference to one of the arguments, so both must outlive the call, as the fields of
    // the shared settings do.
    return Engine::Device::IsAndroid() ? android : other;
}

}  // namespace

const BuildSetting& BuildSetting::singleton() {
    auto& instance = Global<BuildSettingState>().instance;
    if (!instance) instance = Resources::Load<BuildSetting>(PATH);
    // The fallback stays in the slot, so a failed load is neither tried nor logged again.
    if (!instance) {
        // Set first: whoever hears the error may ask for the settings.
        instance = std::make_shared<BuildSetting>();
        Log::Error(Format("[BuildSetting] {0}을 읽을 수 없습니다.", PATH));
    }
    return *instance;
}

bool BuildSetting::IS_DEV() {
    return singleton()._dev || Engine::Application::IsDevelopmentBuild();
}

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    // Looks at the slot without calling singleton, so asking never starts a load or logs its
    // error.
    const auto& instance = Global<BuildSettingState>().instance;
    return instance && instance->_isOnDebugLogAtReleaseMode;
}

const std::string& BuildSetting::SLACK() {
    const BuildSetting& settings = singleton();
    // A filled _slack wins whatever the kind of build; _isDeployAll matters only when it is empty.
    if (!settings._slack.empty()) return settings._slack;
    return settings._isDeployAll ? settings._slack_deploy_all : settings._slack_internal;
}

const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
    return ForPlatform(singleton()._interstitial_aos, singleton()._interstitial_ios);
}

const std::string& BuildSetting::BANNER_AD_ID() {
    return ForPlatform(singleton()._banner_aos, singleton()._banner_ios);
}

const std::string& BuildSetting::REWARDED_AD_ID() {
    return ForPlatform(singleton()._rewardedVideo_aos, singleton()._rewardedVideo_ios);
}

const std::string& BuildSetting::MREC_AD_ID() {
    return ForPlatform(singleton()._mrec_aos, singleton()._mrec_ios);
}

const std::string& BuildSetting::APPOPEN_AD_ID() {
    return ForPlatform(singleton()._appopen_ads_aos, singleton()._appopen_ads_ios);
}

}  // namespace Quillane
