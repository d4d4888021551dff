#pragma once

#include <functional>
#include <string_view>

#include "data/kinds/store_kinds.h"
#include "engine/core/event.h"

namespace Engine {
class RectTransform;
}

namespace Tarnwick {

class ISubscriptionProduct;

/// The monthly subscriptions: what they grant at once, their daily rewards, the no-ads flag and their three screens.
///
/// There are two tiers, each with a current and an older product. Nothing is charged: one that is taken is granted.
class GemSubscriptionManager {
public:
    static constexpr std::string_view RESOURCE_FOLDER_NAME = "Subscription";
    static constexpr std::string_view VIEW_PARENT_TF_PATH_IN_SCENE = "UI/RootUI/TopUIView";
    static constexpr std::string_view VIEW_PARENT_TF_LOAD_PATH = "UI/RootCanvas";

    static constexpr EProductName NORMAL_PRODUCT_NAME_ENUM = EProductName::fnamnormal;
    static constexpr EProductName OLD_NORMAL_PRODUCT_NAME_ENUM = EProductName::monthnormal;
    static constexpr EProductName SUPER_PRODUCT_NAME_ENUM = EProductName::fnamsuper;
    static constexpr EProductName OLD_SUPER_PRODUCT_NAME_ENUM = EProductName::monthsuper;

    GemSubscriptionManager() = delete;

    /// Makes the screens, offers the daily rewards that are due, and applies again what held subscriptions give for as
    /// long as they last. The shop and the reward buffs must be ready.
    static void Init();

    /// Raised after a subscription has been granted.
    static Engine::Event<>& OnSucessSubscription();
    /// Asked whether the player has bought no-ads in the shop.
    static Engine::Query<bool>& OnCheckNoAdsProduct();

    static void TrySubscribe(const ISubscriptionProduct& product, const std::function<void(bool isGranted)>& callback);
    /// Pays one day, however many are due.
    static bool ClaimDailyReward(EProductName productName);

    static bool HasSubscribed(const ISubscriptionProduct& product);
    static bool HasSubscribedAnyProduct();
    /// Whether any product, held or not, grants that at once.
    static bool HasImmdiatelyRewardAnyProduct(ESubscriptionRewardType type);
    /// Keeps the profile's no-ads flag on while a subscription is held or no-ads has been bought, and off otherwise.
    static void RefreshNoAds();

    static void ShowPurchaseView();
    /// Shows one claim popup after the other, until no day is due.
    static void ShowDailyRewards();

    // The HUD's entry button, which shows only while both it and its root do.
    static void ShowEnterButtonRoot();
    static void HideEnterButtonRoot();
    static void SetActiveEnterBtn(bool isActive);
    /// Null, with an error, before `Init`.
    static Engine::RectTransform* GetEnterBtnRectTransform();

    static void DEV_SubcribeOldNormal();
    static void DEV_SubcribeOldSuper();
    /// Makes one more day due for every held subscription.
    static void DEV_CheatNextDay();
};

}  // namespace Tarnwick
