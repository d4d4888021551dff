#pragma once

#include "app/ads/mediation/ad_unit.h"

namespace Quillane {

/// The medium rectangle at the bottom of the screen. It tells analytics nothing.
class MRecUnit final : public AdUnit {
public:
    MRecUnit() : AdUnit(Services::EAdFormat::MRec) {}

    /// Creates it, once.
    void Initialize();
    bool IsReady() const { return _isInitedMREC && _isLoadedMREC; }
    void Show();
    void Hide();

private:
    void OnNotification(const Services::AdNotification& notification) override;

    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
};

}  // namespace Quillane
