/*
 * Declares one shared set of ad operations and five final classes, one for each ad family, that
 * differ only in the handlers they add. Callers report through the public methods of the common
 * base, and the choice of services stays in the TryAdd overrides.
 */
#pragma once

#include "app/analytics/event_delegator.h"
#include "app/analytics/event_handlers.h"

namespace Quillane {

/// The operations that all five ad families share. A placement may be absent before the first request.
class AdsEventDelegator : public EventDelegator<IAdsEventHandler> {
public:
    void Prompt(const OptionalText& placement);
    void Load(const OptionalText& placement);
    void Loaded(const OptionalText& placement);
    void Start(const OptionalText& placement);
    void Show(const OptionalText& placement);
    void Complete(const OptionalText& placement);

    void FailedToLoad(const OptionalText& placement, const ErrorInfo& error);
    void FailedToStart(const OptionalText& placement, const ErrorInfo& error);
    void FailedToShow(const OptionalText& placement, const ErrorInfo& error);
    void FailedToComplete(const OptionalText& placement, const ErrorInfo& error);

    void Click(const std::string& adUnitId);
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info);

private:
    // Private, so that outside code can report only through the named operations, which fill the
    // fields that belong to each.
    void Send(const AdEvent& event);
};

// The overrides are private here and in the other families: they are reached by virtual call
// through the base, not by the code that reports ads.
class InterstitialEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

class RewardedEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

class BannerEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

// Overrides two of the four steps; for Adjust and ByteBrew the behaviour of the base class stands.
class NativeAdEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
};

// Here the steps for GameAnalytics and Adjust are the ones left to the base class.
class OpenAdEventDelegator final : public AdsEventDelegator {
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Quillane
