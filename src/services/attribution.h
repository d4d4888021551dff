/*
 * Defines the interface to an attribution service and the plain records passed to it. A caller
 * fills an `AttributionConfig` and hands it to `Start`, then reports events, ad revenue and
 * subscriptions through separate calls. The answer about where the player came from returns
 * through the callback in the configuration.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/enum.h"

namespace Services {

enum class EAttributionEnvironment { Sandbox, Production };
ENGINE_ENUM(EAttributionEnvironment, Sandbox, Production)

enum class EAttributionLogLevel { Info, Error };
ENGINE_ENUM(EAttributionLogLevel, Info, Error)

/// The advertisement that brought this player.
struct InstallSource {
    std::string network;
    std::string campaign;
};

/// The secret's id, then its four values.
using AppSecret = std::array<std::int64_t, 5>;

struct AttributionConfig {
    std::string appToken;
    // A configuration that leaves this alone targets the sandbox, so production has to be chosen
    // explicitly.
    EAttributionEnvironment environment = EAttributionEnvironment::Sandbox;
    EAttributionLogLevel logLevel = EAttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::optional<AppSecret> secret;
    // May be left empty if nobody wants the answer. An argument without a value means that no
    // advertisement is known as the source.
    std::function<void(const std::optional<InstallSource>&)> onAttributionChanged;
};

struct Revenue {
    double amount = 0.0;
    std::string currency;
};

struct AdRevenue {
    std::string source;
    Revenue earned;
    std::string network;
    std::string unit;
    std::string placement;
};

// The price is text here, unlike the number in `Revenue`, so the two cannot be swapped without a
// conversion.
struct StoreSubscription {
    std::string price;
    std::string currency;
    std::string productId;
    std::string orderId;
    std::string signature;
    std::string purchaseToken;
    std::string purchaseTime;
};

/// Ties installs and revenue to the campaigns that brought them. Events are accepted before `Start`, too.
class Attribution {
public:
    static Attribution& Current();
    virtual ~Attribution() = default;

    // Takes the configuration by value, so an implementation can move the callback out and keep
    // it.
    virtual void Start(AttributionConfig config) = 0;
    // `revenue` has no value for an event that earned nothing.
    virtual void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void TrackSubscription(const StoreSubscription& subscription) = 0;
};

}  // namespace Services
