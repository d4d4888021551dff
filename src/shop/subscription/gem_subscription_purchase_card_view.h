#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "shop/views/purchase_lock.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class ISubscriptionProduct;
class ISubscriptionRewardItem;

using SubscriptionProducts = std::vector<const ISubscriptionProduct*>;
using SubscribeAction = std::function<void(const ISubscriptionProduct&, const PurchaseCallback&)>;

class GemSubscriptionPurchaseCardView_BuffText_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Label> TMP_BuffName, TMP_BuffValue;

    ENGINE_COMPONENT(GemSubscriptionPurchaseCardView_BuffText_Base, Quillane::UIBase, TMP_BuffName, TMP_BuffValue)
};

/// One line of a card's list of buffs.
class GemSubscriptionPurchaseCardView_BuffText : public GemSubscriptionPurchaseCardView_BuffText_Base {
public:
    void SetText(std::string_view name, int percent);

    ENGINE_COMPONENT(GemSubscriptionPurchaseCardView_BuffText, GemSubscriptionPurchaseCardView_BuffText_Base)
};

class GemSubscriptionPurchaseCardView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Buy;
    Engine::Ref<Engine::CanvasGroup> CVG_Reward, CVG_NoAds;
    Engine::Ref<Engine::SceneObject> GO_Purchased;
    Engine::Ref<Engine::Image> IMG_PurchaseReward, IMG_DailyReward;
    Engine::Ref<Engine::RectTransform> RTF_BgBuff;
    Engine::Ref<Engine::Label> TMP_Name, TMP_Price, TMP_PurchaseRewardAmount, TMP_DailyRewardAmount, TMP_Purchased;

    ENGINE_COMPONENT(GemSubscriptionPurchaseCardView_Base, Quillane::UIBase, BTN_Buy, CVG_Reward, CVG_NoAds,
                     GO_Purchased, IMG_PurchaseReward, IMG_DailyReward, RTF_BgBuff, TMP_Name, TMP_Price,
                     TMP_PurchaseRewardAmount, TMP_DailyRewardAmount, TMP_Purchased)
};

/// One tier of the subscription: its rewards, its price, and whether the player holds it.
class GemSubscriptionPurchaseCardView : public GemSubscriptionPurchaseCardView_Base {
public:
    /// Sells the first of `products` that removes the ads, or else the first; holding any of them counts as owning it.
    void Init(SubscribeAction onTrySubscribe, SubscriptionProducts products, bool isInterstitialOn);
    void RefreshPuchased();

    void OnButtonEvent(Engine::Button& button) override;

private:
    /// Draws the card, up to the first reward that the tables cannot explain.
    void UpdateInfo();
    bool TryAddBuffLine(const ISubscriptionRewardItem& reward);

    Engine::Ref<GemSubscriptionPurchaseCardView_BuffText> _prefab_BuffText;

    SubscriptionProducts _products;
    const ISubscriptionProduct* _product = nullptr;
    SubscribeAction _onTrySubscribe;
    PurchaseLock _lockedButtons;

    ENGINE_COMPONENT(GemSubscriptionPurchaseCardView, GemSubscriptionPurchaseCardView_Base, _prefab_BuffText)
};

/// The two tiers behave alike; their types keep the screen from mixing them up.
class GemSubscriptionPurchaseCardView_Normal : public GemSubscriptionPurchaseCardView {
    ENGINE_COMPONENT(GemSubscriptionPurchaseCardView_Normal, GemSubscriptionPurchaseCardView)
};

class GemSubscriptionPurchaseCardView_Super : public GemSubscriptionPurchaseCardView {
    ENGINE_COMPONENT(GemSubscriptionPurchaseCardView_Super, GemSubscriptionPurchaseCardView)
};

}  // namespace Tarnwick
