/*
 * Draws the dinosaur's picture, stars and card for one tier, found through the equipment that the
 * tier names. The row of stars is lit by a static method that ability rows use too.
 */
#include "progression/abilities/views/equipment_thumbnail_view.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/logging/log_printer.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/equipment/equipment_manager.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("EquipmentThumbnailView", "34eb3d");

}  // namespace

ENGINE_REGISTER(EquipmentStarElement_Base)
ENGINE_REGISTER(EquipmentStarElement)
ENGINE_REGISTER(EquipmentThumbnailView_Base)
ENGINE_REGISTER(EquipmentThumbnailView)

void EquipmentStarElement::Light(const std::vector<Engine::Ref<EquipmentStarElement>>& stars, int count) {
    // The count falls with each star: for 2 of 4 stars the tests see 2, 1, 0 and -1, so the first
    // two light up. Zero or less lights none.
    for (const auto& star : stars) star->SetEnableStar(count-- > 0);
}

void EquipmentStarElement::SetEnableStar(bool isEnable) {
    const auto& sprite = isEnable ? _enableStarSprite : _disableStarSprite;
    GetObject().SetActive(sprite != nullptr);
    IMG_Star->SetSprite(sprite);
}

void EquipmentThumbnailView::SetThumbnailInfo(int tierLevel, bool isUpgrade) {
    const EquipmentDef* def = EquipmentManager::GetDef(TierDataModel::GetEquipmentIdByLevel(tierLevel));
    if (!def) return LOG.Error("EquipmentDef가 NULL입니다.");
    const auto thumbnail = def->Thumbnail();
    if (!thumbnail) return LOG.Error("Equipment thumbnail이 NULL입니다.");

    // Reached only with a picture in hand; after either error above, the card keeps what it showed
    // before.
    IMG_Thumbnail->SetSprite(thumbnail);
    EquipmentStarElement::Light(_stars, tierLevel);
    IMG_Card_Yellow->GetObject().SetActive(isUpgrade);
    IMG_CardGradation->SetColor(isUpgrade ? _upgradeGradationColor : _normalGradationColor);
}

}  // namespace Tarnwick
