#include "app/ads/mediation/banner_unit.h"

#include "app/analytics/analytics_sender.h"
#include "engine/core/log.h"

namespace Quillane {

using Engine::Log;
using Services::EAdSignal;
using Services::EAdViewPosition;
using Services::Mediation;

void BannerUnit::Load(AdManager::BannerPosiiton position) {
    Log::Info("[ApplovinAdapter.LoadBanner] BEGIN.");
    if (AdUnitId().empty()) return Log::Info("[ApplovinAdapter.LoadBanner] STOP. banner ad unit id is null or empty.");
    if (_bannerLoaded) return Log::Info("[ApplovinAdapter.LoadBanner] BEGIN. already loaded banner.");

    _bannerPosition = position;
    Log::Info("[ApplovinAdapter.LoadBanner] BEGIN. only max");
    Create();
    Log::Info("[ApplovinAdapter.LoadBanner] END.");
}

void BannerUnit::Show() {
    Log::Info("[QN.ApplovinAdapter.ShowBanner] BEGIN");
    _bannerShow = true;
    if (_bannerLoaded) {
        Log::Info("[QN.ApplovinAdapter.ShowBanner] is loaded banner");
        Present();
    } else {
        Log::Info("[QN.ApplovinAdapter.ShowBanner] is not loaded banner");
        _bannerReservedShow = true;
        Load(_bannerPosition);
    }
    Log::Info("[QN.ApplovinAdapter.ShowBanner] END");
}

void BannerUnit::Hide() {
    Log::Info("[QN.ApplovinAdapter.HideBanner] BEGIN");
    _bannerReservedShow = false;
    _bannerLoaded = false;
    _bannerShow = false;
    Mediation::Current().HideView(Format(), AdUnitId());
    Mediation::Current().DestroyView(Format(), AdUnitId());
    Log::Info("[QN.ApplovinAdapter.HideBanner] END");
}

void BannerUnit::OnNotification(const Services::AdNotification& notification) {
    BannerEventDelegator& analytics = AnalyticsSender::AdsBannerEvent();
    if (notification.signal == EAdSignal::Loaded) {
        const auto log = LOG.GetFuncPrinter("OnBannerAdLoadedEvent");
        log.Begin();
        _bannerLoaded = true;
        Log::Info("I got BannerAdLoadedEvent");
        if (_bannerShow) {
            analytics.Show(AdUnitId());
            Present();
        }
        log.End();
    } else if (notification.signal == EAdSignal::LoadFailed) {
        const auto log = LOG.GetFuncPrinter("OnBannerAdLoadFailedEvent");
        log.Begin();
        _bannerLoaded = false;
        Log::Info("I got BannerAdLoadFailedEvent, code: " + Describe(notification.error));
        log.End();
    } else if (notification.signal == EAdSignal::Clicked) {
        Log::Info("I got BannerAdClickedEvent");
        analytics.Click(notification.adUnitId);
    } else if (notification.signal == EAdSignal::RevenuePaid) {
        analytics.RevenuePaid(notification.adUnitId, RevenueOf(notification));
    }
}

void BannerUnit::Create() {
    Log::Info("[ApplovinAdapter.CreateMaxBanner] BEGIN.");
    const bool isTop = _bannerPosition == AdManager::BannerPosiiton::TOP;
    const EAdViewPosition position = isTop ? EAdViewPosition::TopCenter : EAdViewPosition::BottomCenter;
    Log::Info("[ApplovinAdapter.CreateMaxBanner] PROC. banner pos: " + Engine::EnumName(position));
    Mediation::Current().CreateView(Format(), AdUnitId(), position);
    _bannerLoaded = true;
    if (std::exchange(_bannerReservedShow, false)) Show();
    Log::Info("[ApplovinAdapter.CreateMaxBanner] END.");
}

void BannerUnit::Present() const {
    Mediation::Current().SetViewBackground(Format(), AdUnitId(), Engine::Color::Black());
    Mediation::Current().ShowView(Format(), AdUnitId());
}

}  // namespace Quillane
