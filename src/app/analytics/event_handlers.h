/*
 * Defines what a delegator requires of its handlers: one interface per event family, whose pure
 * virtual methods the delegator calls on each handler in its list. Records arrive by reference and
 * are only sure to last for the call.
 */
#pragma once

#include <optional>
#include <string>

#include "app/analytics/custom_event_params.h"
#include "app/analytics/event_records.h"

namespace Quillane {

/// Translates one family of events for one outside service.
class IEventHandler {
public:
    // Delegators own their handlers through pointers to the interface, so deleting one needs a
    // virtual destructor.
    virtual ~IEventHandler() = default;
};

class IAdsEventHandler : public IEventHandler {
public:
    // The event's operation tells which of its fields are set.
    virtual void Send(const AdEvent& event) = 0;
};

class IStageEventHandler : public IEventHandler {
public:
    virtual void Send(const StageEventInfo& event) = 0;
};

class ICustomEventHandler : public IEventHandler {
public:
    virtual void SendCustomEvent(const std::string& eventName, const CustomEventParams& params) = 0;
};

class IDesignEventHandler : public IEventHandler {
public:
    // An empty `value` means that none was given, which is not the same as 0.
    virtual void SendEvent(const DesignEventName& name, std::optional<float> value) = 0;
};

class IFunnelEventHandler : public IEventHandler {
public:
    virtual void SendFunnelEvent(const FunnelStep& step) = 0;
};

class IResourceEventHandler : public IEventHandler {
public:
    virtual void Send(const ResourceChange& change) = 0;
};

class IPaymentEventHandler : public IEventHandler {
public:
    virtual void Send(const Payment& payment) = 0;
    // Pure like Send, so each payment handler has to decide what it does with subscriptions.
    virtual void SendSubscription(const SubscriptionPayment& subscription) = 0;
};

class IMobileNotificationEventHandler : public IEventHandler {
public:
    virtual void Send(const std::string& action, const std::string& placement) = 0;
};

}  // namespace Quillane
