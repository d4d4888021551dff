#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/global.h"

namespace Services {

/// A text that may be absent, which some services treat differently from an empty one.
using OptionalText = std::optional<std::string>;

/// Holds whatever stands behind the interface `Service` in this run.
template <class Service>
struct Provider {
    std::unique_ptr<Service> instance;
};

/// Puts a real service behind an interface in place of its local stand-in. Call it before the first scene loads.
template <class Service>
void Provide(std::unique_ptr<Service> service) {
    Engine::Global<Provider<Service>>().instance = std::move(service);
}

/// The provided service, or else its stand-in.
template <class Service, class StandIn>
Service& ProvidedOr() {
    auto& instance = Engine::Global<Provider<Service>>().instance;
    if (!instance) {
        instance = std::make_unique<StandIn>();
    }
    return *instance;
}

}  // namespace Services
