/*
 * Shares one reporting path among the ad families. The base class does all the work of Send, while
 * a subclass fixes the log name, the event and the preference key in its constructor. Two families
 * also open up the report for a foreign ad-unit id, each with its own ad type.
 */
#pragma once

#include "app/analytics/event_handlers.h"
#include "app/analytics/handlers/firebase_helper.h"

namespace Quillane {

/// Reports each operation on an ad to the app-analytics service as its family's event with an "action".
class AdsEventHandler_Firebase : public IAdsEventHandler {
public:
    void Send(const AdEvent& event) override;

    /// True until the first ad of this family is shown on this installation.
    bool IsFirst() const;
    // Send passes false after a Show. Passing true stores 1, and the family counts as not yet
    // shown again.
    void SetIsFirst(bool value);

protected:
    // The text pointers are kept, not copied, so they must outlive the handler; the subclasses
    // pass string literals. Each family needs its own isFirstKey, or a show in one would clear the
    // flag of another. Renaming a key makes existing installations count as first again.
    AdsEventHandler_Firebase(const char* className, EFirebaseEvent eventName, const char* isFirstKey)
        : _className(className), _eventName(eventName), _isFirstKey(isFirstKey) {}

    /// Reports revenue that came with an ad-unit id which is not ours.
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info, const char* adType) const;

private:
    void WriteLine(const AdEvent& event) const;

    const char* _className;
    EFirebaseEvent _eventName;
    const char* _isFirstKey;
};

class InterstitialEventHandler_Firebase final : public AdsEventHandler_Firebase {
public:
    InterstitialEventHandler_Firebase()
        : AdsEventHandler_Firebase("InterstitialEventHandler_Firebase", EFirebaseEvent::ad_interstitial, "av2_ieh_if") {
    }

    // Hides the protected base method of the same name, so a caller cannot choose the ad type. The
    // call must be qualified, because a plain one would find just this overload.
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) const {
        AdsEventHandler_Firebase::SendInvalidUnitIdEvent(info, "interstitial");
    }
};

class RewardedEventHandler_Firebase final : public AdsEventHandler_Firebase {
public:
    RewardedEventHandler_Firebase()
        : AdsEventHandler_Firebase("RewardedEventHandler_Firebase", EFirebaseEvent::ad_rewarded, "av2_reh_if") {}

    // The ad type is "reward_video", a text of its own that is not derived from the event name.
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) const {
        AdsEventHandler_Firebase::SendInvalidUnitIdEvent(info, "reward_video");
    }
};

class BannerEventHandler_Firebase final : public AdsEventHandler_Firebase {
public:
    BannerEventHandler_Firebase()
        : AdsEventHandler_Firebase("BannerEventHandler_Firebase", EFirebaseEvent::ad_banner, "av2_beh_if") {}
};

// The ad_native event also makes WriteLine hand the whole log line to LogTexts::WriteNativeAdLine.
class NativeAdEventHandler_Firebase final : public AdsEventHandler_Firebase {
public:
    NativeAdEventHandler_Firebase()
        : AdsEventHandler_Firebase("NativeAdEventHandler_Firebase", EFirebaseEvent::ad_native, "av2_naeh_if") {}
};

class OpenAdEventHandler_Firebase final : public AdsEventHandler_Firebase {
public:
    OpenAdEventHandler_Firebase()
        : AdsEventHandler_Firebase("OpenAdEventHandler_Firebase", EFirebaseEvent::ad_openad, "av2_oaeh_if") {}
};

}  // namespace Quillane
