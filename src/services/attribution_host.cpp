/*
 * Copies the component's options into a configuration; `sendInBackground`, `secret` and the
 * callback keep their defaults, and `startManually` is not carried over.
 */
#include "services/attribution_host.h"

#include "engine/scene/register.h"

namespace Services {

ENGINE_REGISTER(AttributionHost)

AttributionConfig AttributionHost::MakeConfig() const {
    return {.appToken = appToken,
            .environment = environment,
            .logLevel = logLevel,
            .eventBuffering = eventBuffering,
            .launchDeferredDeeplink = launchDeferredDeeplink};
}

}  // namespace Services
