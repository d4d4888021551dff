#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class EquipmentStarElement_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Star;

    ENGINE_COMPONENT(EquipmentStarElement_Base, Quillane::UIBase, IMG_Star)
};

/// One star of a tier.
class EquipmentStarElement : public EquipmentStarElement_Base {
public:
    /// Lights the first `count` of a row.
    static void Light(const std::vector<Engine::Ref<EquipmentStarElement>>& stars, int count);

    /// Without a picture for it, an unlit star is hidden.
    void SetEnableStar(bool isEnable);

private:
    Engine::Asset<Engine::Sprite> _enableStarSprite;
    Engine::Asset<Engine::Sprite> _disableStarSprite;

    ENGINE_COMPONENT(EquipmentStarElement, EquipmentStarElement_Base, _enableStarSprite, _disableStarSprite)
};

class EquipmentThumbnailView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_CardGradation;
    Engine::Ref<Engine::Image> IMG_Thumbnail;
    Engine::Ref<Engine::Image> IMG_Card_Yellow;

    ENGINE_COMPONENT(EquipmentThumbnailView_Base, Quillane::UIBase, IMG_CardGradation, IMG_Thumbnail, IMG_Card_Yellow)
};

/// The dinosaur as it looks at one tier.
class EquipmentThumbnailView : public EquipmentThumbnailView_Base {
public:
    /// With `isUpgrade` the card shines, as one that can be had now.
    void SetThumbnailInfo(int tierLevel, bool isUpgrade);

private:
    std::vector<Engine::Ref<EquipmentStarElement>> _stars;
    Engine::Color _normalGradationColor = Engine::Color::White().WithAlpha(0.3f);
    Engine::Color _upgradeGradationColor = Engine::Color::White().WithAlpha(0.8f);

    ENGINE_COMPONENT(EquipmentThumbnailView, EquipmentThumbnailView_Base, _stars, _normalGradationColor,
                     _upgradeGradationColor)
};

}  // namespace Tarnwick
