#include "app/ads/mediation/mrec_unit.h"

namespace Quillane {

using Services::EAdSignal;
using Services::Mediation;

void MRecUnit::Initialize() {
    const auto log = LOG.GetFuncPrinter("InitializeMREC");
    log.Begin();
    if (_isInitedMREC) return log.End("Already initialized");
    if (AdUnitId().empty()) return log.End("MREC Uint id is null or empty.");

    _isInitedMREC = true;
    Mediation::Current().CreateView(Format(), AdUnitId(), Services::EAdViewPosition::BottomCenter);
    Listen();
    log.End();
}

void MRecUnit::Show() {
    const auto log = LOG.GetFuncPrinter("ShowMREC");
    log.Begin();
    if (!IsReady()) return log.Stop("is not ready.");
    if (_isShowingMREC) return log.Stop("Already showing.");

    _isShowingMREC = true;
    Mediation::Current().ShowView(Format(), AdUnitId());
    log.End();
}

void MRecUnit::Hide() {
    const auto log = LOG.GetFuncPrinter("HideMREC");
    log.Begin();
    if (!IsReady()) return log.Stop("is not ready.");
    if (!_isShowingMREC) return log.Stop("is not showing");

    _isShowingMREC = false;
    Mediation::Current().HideView(Format(), AdUnitId());
    log.End();
}

void MRecUnit::OnNotification(const Services::AdNotification& notification) {
    const std::string handlerName = "OnMRecAd" + Engine::EnumName(notification.signal) + "Event";
    const auto log = LOG.GetFuncPrinter(handlerName);
    if (notification.signal == EAdSignal::LoadFailed) {
        log.Begin("adUnitId: {0},  errorCode: {1},  errorMsg: {2}", notification.adUnitId, notification.error.codeName,
                  notification.error.message);
        Mediation::Current().Load(Format(), notification.adUnitId);
    } else {
        log.Begin("adUnitId: {0}", notification.adUnitId);
        if (notification.signal == EAdSignal::Loaded) _isLoadedMREC = true;
    }
    log.End();
}

}  // namespace Quillane
