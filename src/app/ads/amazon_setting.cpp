/*
 * Loads the settings asset and picks the Android ids on Android and the iOS ids on any other
 * platform.
 */
#include "app/ads/amazon_setting.h"

#include "app/settings_asset.h"
#include "engine/platform/device.h"

namespace Quillane {

const AmazonSetting& AmazonSetting::Instance() {
    return SettingsAsset<AmazonSetting>("Quillane/AmazonSetting");
}

const AmazonSetting::PlatformInfo& AmazonSetting::CurPlatform() const {
    return Engine::Device::IsAndroid() ? _aosPlatformInfo : _iosPlatformInfo;
}

}  // namespace Quillane
