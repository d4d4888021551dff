#include "app/service_settings.h"

#include "app/settings_asset.h"

namespace Quillane {

const ServiceSettings& ServiceSettings::Current() {
    return SettingsAsset<ServiceSettings>("Quillane/ServiceSettings");
}

std::string ServiceSettings::Endpoint(std::string_view base, std::string_view path) {
    if (base.empty()) return {};
    return std::string(base).append(base.ends_with('/') ? "" : "/").append(path);
}

}  // namespace Quillane
