#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/provider.h"

namespace Services {

/// One value of an event.
struct EventParameter {
    std::string name;
    std::variant<OptionalText, std::int64_t, double> value;
};

/// An event's values in the order they are sent. A name may come twice.
using EventParameters = std::vector<EventParameter>;

/// Collects named events with typed parameters.
class AppAnalytics {
public:
    /// The status of a dependency check that passed.
    static constexpr const char* AVAILABLE = "available";
    /// The event under which the service expects ad revenue.
    static constexpr const char* AD_IMPRESSION_EVENT = "ad_impression";

    static AppAnalytics& Current();
    virtual ~AppAnalytics() = default;

    /// Finds out whether the service can run on this device. The answer comes on the main thread, or never.
    virtual void CheckDependencies(std::function<void(const std::string& status)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace Services
