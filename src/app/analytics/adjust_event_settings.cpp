#include "app/analytics/adjust_event_settings.h"

#include "app/settings_asset.h"

namespace Quillane {
namespace {

template <class Key>
std::optional<std::string> Find(const std::map<Key, std::string>& tokens, const std::type_identity_t<Key>& key) {
    const auto found = tokens.find(key);
    return found == tokens.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

const AdjustEventSettings& AdjustEventSettings::Instance() {
    auto& settings = SettingsAsset<AdjustEventSettings>(RESOURCE_PATH);
    settings.Init();
    return settings;
}

void AdjustEventSettings::Init() {
    if (std::exchange(_isInited, true)) return;

    for (const auto& [style, token] : _firstOpenEventInfos) {
        if (style != EFirstOpenStyle::Unknown) _firstOpenEventInfoSet[style] = token;
    }
    for (const auto& [valueStyle, actionStyle, value, token] : _specificValueEventInfos) {
        if (valueStyle != ESpecificValueStyle::Unknown && actionStyle != ESpecificActionStyle::Unknown) {
            _specificValueEventInfoSet[{valueStyle, actionStyle, value}] = token;
        }
    }
    for (const auto& [style, token] : _iapEventInfos) {
        if (style != EIapActionStyle::Unknown && !token.empty()) _iapEventInfoSet[style] = token;
    }
}

std::optional<std::string> AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const {
    return Find(_firstOpenEventInfoSet, style);
}

std::optional<std::string> AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                         ESpecificActionStyle actionStyle,
                                                                         int value) const {
    return Find(_specificValueEventInfoSet, {valueStyle, actionStyle, value});
}

std::optional<std::string> AdjustEventSettings::TryGetIapEventToken(EIapActionStyle style) const {
    return Find(_iapEventInfoSet, style);
}

}  // namespace Quillane
