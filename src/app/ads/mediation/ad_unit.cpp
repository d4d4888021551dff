#include "app/ads/mediation/ad_unit.h"

#include "app/ads/run_after.h"
#include "data/settings/build_setting.h"
#include "engine/core/ref.h"

namespace Quillane {

using Services::AdNotification;
using Services::EAdFormat;

void AdUnit::Listen() {
    Services::Mediation::Current().Listen(_format, Engine::WhileAlive(this, [this](const AdNotification& notification) {
                                              OnNotification(notification);
                                          }));
}

const std::string& AdUnit::AdUnitId() const {
    switch (_format) {
        case EAdFormat::Interstitial: return BuildSetting::INTERSTITIAL_AD_ID();
        case EAdFormat::Rewarded: return BuildSetting::REWARDED_AD_ID();
        case EAdFormat::Banner: return BuildSetting::BANNER_AD_ID();
        case EAdFormat::MRec: break;
    }
    return BuildSetting::MREC_AD_ID();
}

Engine::RoutineHandle AdUnit::Later(double seconds, std::function<void()> action) const {
    return RunAfter(seconds, Engine::WhileAlive(this, std::move(action)));
}

ErrorInfo AdUnit::ErrorOf(const AdNotification& notification) {
    return {EErrorFromType::MaxSdk, notification.error.code, ""};
}

RevenuePaidInfo AdUnit::RevenueOf(const AdNotification& notification) {
    const Services::AdInfo& ad = notification.info;
    return {ad.networkName, ad.adUnitId, ad.placement, ad.networkPlacement, ad.revenue};
}

std::string AdUnit::Describe(const Services::AdError& error) {
    return error.codeName + ", description : " + error.message;
}

}  // namespace Quillane
