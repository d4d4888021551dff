/*
 * Declares a tier progress display in two layers: a base that holds the widget references, and a
 * derived class that adds sprites, a nested progress view and the upgrade callback. Both layers
 * list their reference fields in ENGINE_COMPONENT. The owner supplies the callback through Init
 * and feeds the counts through SetProgress, while clicks arrive through OnButtonEvent.
 */
#pragma once

#include <functional>

#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

namespace Legacy {
class ProgressView;
}

class TierCostData;

class TierProgressView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Upgrade;
    Engine::Ref<Engine::SceneObject> GO_UpgradeBtn;
    Engine::Ref<Engine::SceneObject> GO_Resource_Sub_Block;
    Engine::Ref<Engine::Image> IMG_Resource_Main;
    Engine::Ref<Engine::Image> IMG_Resource_Sub;
    Engine::Ref<Engine::Label> TMP_TierUpgreadeProgress;
    Engine::Ref<Engine::Label> TMP_Price_Main;
    Engine::Ref<Engine::Label> TMP_Price_Sub;

    // The names here repeat the fields above, so renaming, adding or removing a reference means
    // changing both places.
    ENGINE_COMPONENT(TierProgressView_Base, Quillane::UIBase, BTN_Upgrade, GO_UpgradeBtn, GO_Resource_Sub_Block,
                     IMG_Resource_Main, IMG_Resource_Sub, TMP_TierUpgreadeProgress, TMP_Price_Main, TMP_Price_Sub)
};

/// How much of the tier's allowance has been bought. A full bar brings up the next tier's price and its button.
class TierProgressView : public TierProgressView_Base {
public:
    // A second call replaces the earlier callback. An empty function is accepted as it is.
    void Init(std::function<void()> onClickUpgrade) { _onClickUpgrade = std::move(onClickUpgrade); }
    void SetProgress(int currCnt, int maxCnt);

    void OnButtonEvent(Engine::Button& button) override;

private:
    /// The main part of a price and the lesser one.
    static constexpr std::size_t PRICE_PARTS = 2;

    void RefreshOffer();
    void ShowPrice(const TierCostData& part, Engine::Image& icon, Engine::Label& amount) const;

    Engine::Ref<Engine::Image> IMG_Upgrade;
    Engine::Ref<Legacy::ProgressView> _progressView;
    Engine::Asset<Engine::Sprite> _normalFillSprtie;
    Engine::Asset<Engine::Sprite> _upgradeFillSprtie;
    Engine::Asset<Engine::Sprite> _meatSprite;
    Engine::Asset<Engine::Sprite> _amberSprtie;
    Engine::Asset<Engine::Sprite> _enableUpgradeSprite;
    Engine::Asset<Engine::Sprite> _disableUpgradeSprite;
    // Absent from the ENGINE_COMPONENT list below, unlike the other fields. It stays empty until
    // Init is called, and calling an empty std::function throws.
    std::function<void()> _onClickUpgrade;

    ENGINE_COMPONENT(TierProgressView, TierProgressView_Base, IMG_Upgrade, _progressView, _normalFillSprtie,
                     _upgradeFillSprtie, _meatSprite, _amberSprtie, _enableUpgradeSprite, _disableUpgradeSprite)
};

}  // namespace Tarnwick
