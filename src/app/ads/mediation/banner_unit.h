#pragma once

#include "app/ads/ad_manager.h"
#include "app/ads/mediation/ad_unit.h"

namespace Quillane {

/// The banner. Hiding destroys it, and the next show makes a new one where the last stood.
class BannerUnit final : public AdUnit {
public:
    BannerUnit() : AdUnit(Services::EAdFormat::Banner) {}

    void Load(AdManager::BannerPosiiton position);
    void Show();
    void Hide();

private:
    void OnNotification(const Services::AdNotification& notification) override;
    void Create();
    void Present() const;

    bool _bannerLoaded = false;        ///< One exists; it need not have an ad yet.
    bool _bannerShow = false;          ///< It should be visible.
    bool _bannerReservedShow = false;  ///< Show it as soon as it exists.
    AdManager::BannerPosiiton _bannerPosition = AdManager::BannerPosiiton::TOP;
};

}  // namespace Quillane
