#pragma once

#include <functional>
#include <string>

#include "app/analytics/event_records.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "foundation/logging/log_printer.h"
#include "services/mediation.h"

namespace Quillane {

/// One ad format of the mediation service. An empty ad-unit id switches the format off.
class AdUnit : public Engine::Object {
public:
    /// Subscribes to the format's notifications.
    void Listen();

protected:
    static constexpr LogClassPrinter LOG{"Ads.Adapter.Applovin", "#afeeee"};

    explicit AdUnit(Services::EAdFormat format) : _format(format) {}

    virtual void OnNotification(const Services::AdNotification& notification) = 0;

    Services::EAdFormat Format() const { return _format; }
    const std::string& AdUnitId() const;
    /// Runs `action` after some scaled seconds, unless the unit is gone by then.
    Engine::RoutineHandle Later(double seconds, std::function<void()> action) const;

    static ErrorInfo ErrorOf(const Services::AdNotification& notification);
    static RevenuePaidInfo RevenueOf(const Services::AdNotification& notification);
    /// The error's name and message, for the end of a log line.
    static std::string Describe(const Services::AdError& error);

private:
    Services::EAdFormat _format;
};

}  // namespace Quillane
