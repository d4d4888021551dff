#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Quillane {

/// The addresses and keys of the outside services; in Quillane/ServiceSettings. An empty address is never opened.
struct ServiceSettings {
    static const ServiceSettings& Current();

    /// `base` and `path` joined by one "/", or empty when `base` is.
    static std::string Endpoint(std::string_view base, std::string_view path);

    std::string geolocationUrl;
    std::string chatUrl;
    std::string chatToken;  ///< A secret: it never goes into a log.
    std::string realtimeDatabaseUrl;
    std::string storePageUrl;  ///< Without its query.
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string mediationKey;
    std::string consentTestDeviceId;

    ENGINE_FIELDS(ServiceSettings, geolocationUrl, chatUrl, chatToken, realtimeDatabaseUrl, storePageUrl,
                  privacyPolicyUrl, termsOfServiceUrl, mediationKey, consentTestDeviceId)
};

}  // namespace Quillane
