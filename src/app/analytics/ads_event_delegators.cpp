/*
 * Turns each ad callback into one AdEvent and passes it on to the analytics handlers of that ad
 * family. The public methods differ only in the operation and the details they put into the event;
 * the private Send then gives it to Forward in the base class. The family classes below add no
 * operations of their own: their TryAdd steps choose which service's handler joins the family.
 */
#include "app/analytics/ads_event_delegators.h"

#include "app/analytics/handlers/app_analytics_ad_handlers.h"
#include "app/analytics/handlers/attribution_handlers.h"
#include "app/analytics/handlers/live_ops_handlers.h"
#include "app/analytics/handlers/product_analytics_handlers.h"

namespace Quillane {

void AdsEventDelegator::Prompt(const OptionalText& placement) {
    Send({EAdOperation::Prompt, placement});
}

void AdsEventDelegator::Load(const OptionalText& placement) {
    Send({EAdOperation::Load, placement});
}

void AdsEventDelegator::Loaded(const OptionalText& placement) {
    Send({EAdOperation::Loaded, placement});
}

void AdsEventDelegator::Start(const OptionalText& placement) {
    Send({EAdOperation::Start, placement});
}

void AdsEventDelegator::Show(const OptionalText& placement) {
    Send({EAdOperation::Show, placement});
}

void AdsEventDelegator::Complete(const OptionalText& placement) {
    Send({EAdOperation::Complete, placement});
}

// The error takes the third position of the event, after the operation and the placement; events
// without a failure leave that field at its default.
void AdsEventDelegator::FailedToLoad(const OptionalText& placement, const ErrorInfo& error) {
    Send({EAdOperation::FailedToLoad, placement, error});
}

void AdsEventDelegator::FailedToStart(const OptionalText& placement, const ErrorInfo& error) {
    Send({EAdOperation::FailedToStart, placement, error});
}

void AdsEventDelegator::FailedToShow(const OptionalText& placement, const ErrorInfo& error) {
    Send({EAdOperation::FailedToShow, placement, error});
}

void AdsEventDelegator::FailedToComplete(const OptionalText& placement, const ErrorInfo& error) {
    Send({EAdOperation::FailedToComplete, placement, error});
}

// The ad unit id goes into the same field that holds the placement in the other operations, so a
// handler must look at the operation before it reads the subject.
void AdsEventDelegator::Click(const std::string& adUnitId) {
    Send({EAdOperation::Click, adUnitId});
}

// Fields are set by name here because the third position belongs to the error of the failure
// events. The error is left at its default.
void AdsEventDelegator::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
    Send({.Operation = EAdOperation::RevenuePaid, .Subject = adUnitId, .Revenue = info});
}

// The event is a temporary of the calling method and ends with this call, so a handler that needs
// it later must keep its own copy.
void AdsEventDelegator::Send(const AdEvent& event) {
    Forward(&IAdsEventHandler::Send, event);
}

void InterstitialEventDelegator::TryAddGameAnalyticsHandler() {
    Add<InterstitialEventHandler_GameAnalytics>();
}

void InterstitialEventDelegator::TryAddFirebaseHandler() {
    Add<InterstitialEventHandler_Firebase>();
}

void InterstitialEventDelegator::TryAddAdjust() {
    Add<InterstitialEventHandler_Adjust>();
}

void InterstitialEventDelegator::TryAddByteBrew() {
    Add<InterstitialEventHandler_ByteBrew>();
}

// This family swaps its first two steps, so that the app-analytics service hears of a video first.
void RewardedEventDelegator::TryAddGameAnalyticsHandler() {
    Add<RewardedEventHandler_Firebase>();
}

// The counterpart of the swap: both services still join once each. Changing only one of the two
// bodies would add one service twice and drop the other.
void RewardedEventDelegator::TryAddFirebaseHandler() {
    Add<RewardedEventHandler_GameAnalytics>();
}

void RewardedEventDelegator::TryAddAdjust() {
    Add<RewardedEventHandler_Adjust>();
}

void RewardedEventDelegator::TryAddByteBrew() {
    Add<RewardedEventHandler_ByteBrew>();
}

void BannerEventDelegator::TryAddGameAnalyticsHandler() {
    Add<BannerEventHandler_GameAnalytics>();
}

void BannerEventDelegator::TryAddFirebaseHandler() {
    Add<BannerEventHandler_Firebase>();
}

void BannerEventDelegator::TryAddAdjust() {
    Add<BannerEventHandler_Adjust>();
}

void BannerEventDelegator::TryAddByteBrew() {
    Add<BannerEventHandler_ByteBrew>();
}

void NativeAdEventDelegator::TryAddGameAnalyticsHandler() {
    Add<NativeAdEventHandler_GameAnalytics>();
}

void NativeAdEventDelegator::TryAddFirebaseHandler() {
    Add<NativeAdEventHandler_Firebase>();
}

void OpenAdEventDelegator::TryAddFirebaseHandler() {
    Add<OpenAdEventHandler_Firebase>();
}

void OpenAdEventDelegator::TryAddByteBrew() {
    Add<OpenAdEventHandler_ByteBrew>();
}

}  // namespace Quillane
