#pragma once

#include "shop/views/shop_pack_view.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tarnwick {

enum class ELegendaryPackInfoType : int { Unknown = -1, Normal = 1, NoAds = 10 };
ENGINE_ENUM(ELegendaryPackInfoType, Unknown, Normal, NoAds)

/// A block of the template that describes the pack, with or without its no-ads item.
struct LegendaryPackData {
    ELegendaryPackInfoType Type = ELegendaryPackInfoType::Unknown;
    Engine::Ref<Engine::SceneObject> GoSelf;
    /// Shows the amount of the pack's currency.
    Engine::Ref<Engine::Label> CurrencyAmount;

    ENGINE_FIELDS(LegendaryPackData, Type, GoSelf, CurrencyAmount)
};

class ShopProductView_LegendaryDinosaurPack_Base : public ShopPackView {
protected:
    Engine::Ref<Engine::SceneObject> GO_Timer, GO_PurchaseCount;
    Engine::Ref<Engine::Image> IMG_Thumbnail;
    Engine::Ref<Engine::Label> TMP_PurchaseCount, TMP_Timer, TMP_Dev_ProductID;

    ENGINE_COMPONENT(ShopProductView_LegendaryDinosaurPack_Base, ShopPackView, GO_Timer, GO_PurchaseCount,
                     IMG_Thumbnail, TMP_PurchaseCount, TMP_Timer, TMP_Dev_ProductID)
};

/// A limited pack that is on sale for a window of time, gone for a cooldown, and then back. The times are those of its
/// first price in money; the n-th purchase pays the n-th.
class ShopProductView_LegendaryDinosaurPack : public ShopProductView_LegendaryDinosaurPack_Base {
public:
    /// 0 during the cooldown.
    float ViewHeight() const override;
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnInit() override;
    void OnRefresh() override;

    int PurchasesLeft() const;
    /// Takes the product's prices, and shows the block that describes it.
    void AdoptProduct();
    /// Switches to the product's twin, which takes over the purchases made so far.
    void ChangeProductByCheckFirstPurchase();
    void RefreshCurrencyItem(const IShopProductItem& item);
    void RefreshWindow();
    void SetExposed(bool isExposed);

    void EnableUpdateExposeTime();
    void EnableUpdateCoolTime();
    Engine::Routine Co_UpdateExposeTime();
    Engine::Routine Co_UpdateCoolTime();

    Engine::Ref<Engine::CanvasGroup> CVG_Self;
    std::vector<LegendaryPackData> _datas;

    std::vector<IShopCostData*> _costs;
    IShopCostData* _exposeCost = nullptr;
    /// Of the window or of the cooldown.
    Engine::RoutineHandle _coCountdown;
    bool _isExpose = true;
    bool _isPurchasedCurrentSession = false;

    ENGINE_COMPONENT(ShopProductView_LegendaryDinosaurPack, ShopProductView_LegendaryDinosaurPack_Base, CVG_Self,
                     _datas)
};

}  // namespace Tarnwick
