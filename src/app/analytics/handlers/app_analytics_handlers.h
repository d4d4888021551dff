#pragma once

#include "app/analytics/event_handlers.h"
#include "engine/core/date_time.h"

namespace Quillane {

/// Reports a stage's start and end, and the time between them when they name the same stage.
class StageEventHandler_Firebase final : public IStageEventHandler {
public:
    void Send(const StageEventInfo& event) override;

private:
    struct Names {
        std::string World;
        std::string Stage;
        std::string State;

        bool operator==(const Names&) const = default;
    };

    void SendStartEvent(const Names& names);
    void SendEndEvent(const Names& names, bool isComplete) const;

    Engine::DateTime _startTime = Engine::WallClock::Now();
    Names _lastStarted;
};

class ResourceEventHandler_Firebase final : public IResourceEventHandler {
public:
    void Send(const ResourceChange& change) override;
};

class PaymentEventHandler_Firebase final : public IPaymentEventHandler {
public:
    void Send(const Payment& payment) override;
    void SendSubscription(const SubscriptionPayment& subscription) override;
};

/// Leaves out text parameters that are absent or empty.
class CustomEventHandler_Firebase final : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName, const CustomEventParams& params) override;
};

class MobileNotificationEventHandler_Firebase final : public IMobileNotificationEventHandler {
public:
    void Send(const std::string& action, const std::string& placement) override;
};

}  // namespace Quillane
