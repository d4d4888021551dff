#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/attribution.h"

namespace Services {

/// The attribution service's presence in the scene, with the options that it falls back on.
class AttributionHost : public Engine::Component {
public:
    std::string appToken;
    bool startManually = true;
    EAttributionEnvironment environment = EAttributionEnvironment::Sandbox;
    EAttributionLogLevel logLevel = EAttributionLogLevel::Info;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;

    /// A configuration with these options.
    AttributionConfig MakeConfig() const;

    ENGINE_COMPONENT(AttributionHost, Engine::Component, appToken, startManually, environment, logLevel, eventBuffering,
                     launchDeferredDeeplink)
};

}  // namespace Services
