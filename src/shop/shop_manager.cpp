/*
 * Runs the shop from start-up to purchase around one shared State and one catalogue.
 * TryRestoreIAPProducts, which ShowShop also calls, loads the saved config, creates the view a
 * frame later and then runs the waiting callbacks. A purchase enters at OnTryBuy, which checks it
 * and picks the money or the currency path by the product's category; a purchase that goes through
 * on either path hands over the goods, raises the count, reports the sale and refreshes the view.
 * The other methods mostly answer questions from views and screens about what is active,
 * affordable or already bought.
 */
#include "shop/shop_manager.h"

#include "app/app.h"
#include "data/save/file_save_util.h"
#include "data/save/user.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "shop/catalogue/shop_catalogue.h"
#include "shop/purchase_analytics.h"
#include "shop/recommended_product.h"
#include "shop/shop_trade.h"
#include "shop/subscription/gem_subscription_manager.h"
#include "shop/views/shop_product_currency_view.h"
#include "shop/views/shop_product_view_chapter_pack.h"
#include "shop/views/shop_view.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("ShopManager", "#e6e6fa");

constexpr std::string_view VIEW_PATH = "Shop/ShopView";
constexpr std::string_view CONFIG_FILE_NAME = "shop";
// Names the flag in the saved file, so renaming it would lose what players have stored.
constexpr std::string_view KEY_IS_BUY_FREE_PLATINUM_EGG = "is_b_f_pe";
// Load and Save get the same value and must go on agreeing, or the saved file would not read back.
constexpr bool USE_ENCODE = false;

// One instance serves the whole program through GetState. Of its fields, only isBuyFreePlatinumEgg
// is written to the config file; the other switches start as false and are set again in each run.
struct State {
    Ref<ShopView> shopView;
    bool isIAPRestored = false;
    /// Those who wait for the first start-up.
    std::vector<std::function<void()>> onRestored;
    bool isVisibleShop = false;
    std::vector<std::function<void()>> onHideCallbackListener;
    Event<> onChangeCurrencyListner;
    Query<bool, int> onGetUnlockSpecificZone;
    RecommendedProduct recommended;

    bool isActivePackAndEggCategory = false;
    bool isActiveAdsCostDiamondEgg = false;
    bool isFreePlatinumEgg = false;
    bool isBuyFreePlatinumEgg = false;
    bool isLoadConfigs = false;
};

State& GetState() {
    return Global<State>();
}

/// Built on first use.
const ShopCatalogue& Catalogue() {
    return Global<ShopCatalogue>();
}

// Reads the file once. Text that does not parse leaves isLoadConfigs false, so the next
// TryRestoreIAPProducts tries again and the flag keeps its current value until then.
void LoadConfigs() {
    State& state = GetState();
    if (state.isLoadConfigs) return;
    const Json json = Json::Parse(Quillane::FileSaveUtil::Load(CONFIG_FILE_NAME, USE_ENCODE, USE_ENCODE));
    if (!json) return;
    state.isBuyFreePlatinumEgg = json[KEY_IS_BUY_FREE_PLATINUM_EGG].AsBool();
    state.isLoadConfigs = true;
    LOG.Log("IsBuyFreePlatinumEgg({0})", state.isBuyFreePlatinumEgg);
}

// Writes a new object with this one key and replaces the file's content. A further setting has to
// be added both here and in LoadConfigs, or each save would drop it.
void SaveConfigs() {
    const std::string text = Json().Set(KEY_IS_BUY_FREE_PLATINUM_EGG, GetState().isBuyFreePlatinumEgg).ToString();
    Quillane::FileSaveUtil::Save(CONFIG_FILE_NAME, text, USE_ENCODE, USE_ENCODE);
}

void RaiseChangeCurrency() {
    GetState().onChangeCurrencyListner.Raise();
}

/// Asks the products and not the first-purchase pairs, which do not exist while interstitials are switched off.
bool HasBoughtNoAds() {
    return std::ranges::any_of(Catalogue().AllProducts(), [](const IShopProduct* product) {
        return product->NumberOfPurchased() > 0 && product->IsContainItem(EShopProductItemType::NoAds);
    });
}

// The interstitial switch is copied when the delegates are made, so a view keeps the value of that
// moment. The listeners go to the shared State, and all views hear the same currency event.
ShopDelegates MakeDelegates() {
    return {
        .onTryBuy = &ShopManager::OnTryBuy,
        .onRegistChangeCurrency =
            [](const Handler<>& listener) { GetState().onChangeCurrencyListner.AddOnce(listener); },
        .onUnregistChangeCurrency =
            [](const Handler<>& listener) { GetState().onChangeCurrencyListner.Remove(listener); },
        .onCheckPurchasable = &ShopManager::CheckPurchasable,
        .onCheckActiveCategory = &ShopManager::CheckActiveCategory,
        .onCheckActiveProductView = &ShopManager::CheckActiveProductView,
        .onGetProductByCheckFirstPurchase = &ShopManager::GetProductByCheckFirstPurchase,
        .onChangeViewActiveState = [] {},
        .isInterstitialOn = Catalogue().IsInterstitialOn(),
    };
}

// Does nothing once the view exists, so it can be called again at any time. After a failed load
// shopView stays empty, and the next call makes another attempt.
void CreateShopView() {
    State& state = GetState();
    if (state.shopView) return;
    state.shopView = Quillane::ObjectUtil::LoadAndInstantiate<ShopView>(VIEW_PATH, nullptr);
    if (!state.shopView) {
        LOG.Error("뷰를 생성하지 못했습니다.");
        return;
    }
    ShopProductCurrencyView::InitStaticFunc(&ShopManager::GetCurrencyKeyAAmount, &ShopManager::GetCurrencyKeyBAmount);
    state.shopView->Init(Catalogue().ProductsByCategory(), MakeDelegates());
    state.shopView->Hide();

    // A new level or a new subscription is announced as a currency change, so the listeners
    // registered through the delegates update for these as well.
    UserData::OnChangedLevelEvent().AddOnce(&state, [](int) { RaiseChangeCurrency(); });
    GemSubscriptionManager::OnSucessSubscription().AddOnce(&RaiseChangeCurrency);
    GemSubscriptionManager::OnCheckNoAdsProduct().AddOnce(&HasBoughtNoAds);
}

/// The screen must not exist before its zone test can be registered: a refresh in between would put every chapter pack
/// on sale for good.
Routine Co_FinishStartUp() {
    co_await NextFrame();
    CreateShopView();
    // Set before the callbacks run: one that calls TryRestoreIAPProducts again is then served at
    // once instead of starting a second coroutine.
    GetState().isIAPRestored = true;
    // The list is emptied before the loop, so a callback can add to it without disturbing the
    // iteration. Empty functions are in it too, since TryRestoreIAPProducts queues them as they
    // come.
    for (const auto& done : std::exchange(GetState().onRestored, {})) {
        if (done) done();
    }
}

void AimCountersAtPointer() {
    if (ShopView* view = GetState().shopView) {
        view->SetUseAbsorbFx(true);
        view->SetHUDSpreadPoint(Vector3(Input::PointerPosition(), 0));
    }
}

// The pointer position is taken before the goods are given, and the currency event is raised after
// them, so listeners read the new balances.
void EarnProductItems(const IShopProduct& product) {
    ShopTrade::EarnProductItems(product, {.before = &AimCountersAtPointer, .after = &RaiseChangeCurrency});
}

// Records the one free egg. All three must hold: not recorded yet, the free egg's product id, and
// an Ads cost of 0; an Ads cost of 1 is not free. Clearing the offer and setting the flag makes
// CheckActiveProductView show the platinum egg again, and the flag is saved at once so that a
// restart keeps it.
void NoteFreePlatinumEgg(const IShopProduct& product, const IShopCostData& cost) {
    State& state = GetState();
    const bool isFree = cost.CurrencyTypeEnum() == ECurrencyType::Ads && cost.CurrencyValue() == 0;
    if (state.isBuyFreePlatinumEgg || product.ProductId() != ShopManager::FREE_PLATINUM_EGG_PRODUCT_ID || !isFree)
        return;
    state.isFreePlatinumEgg = false;
    state.isBuyFreePlatinumEgg = true;
    SaveConfigs();
}

// The count goes up before the refresh, so the view already sees a product that has just sold out.
void CompletePurchase(IShopProduct& product, const IShopCostData& cost) {
    product.UpdateNumberOfPurchased();
    PurchaseAnalytics::SendPurchase(product.ShopCategoryEnum(), product.ProductName(), cost.CurrencyTypeEnum(),
                                    cost.CurrencyValue());
    if (ShopView* view = GetState().shopView) view->Refresh();
}

// The goods come first, so that the wallet balances which SendTransaction reports include them.
void BuyWithMoney(IShopProduct& product, IShopCostData& cost, const PurchaseCallback& done) {
    EarnProductItems(product);
    PurchaseAnalytics::SendTransaction(product.ProductName());
    CompletePurchase(product, cost);
    done(true);
    cost.UpdateLastUse();
}

void BuyWithCurrency(IShopProduct& product, IShopCostData& cost, PurchaseCallback done) {
    // product and cost are captured by reference and must live until the callback runs. Both
    // belong to the catalogue, which outlasts a purchase.
    ShopTrade::TrySpendingCurrency(cost, [&product, &cost, done = std::move(done)](bool isPaid) {
        if (isPaid) {
            EarnProductItems(product);
            // The cooldown and the free egg are settled before CompletePurchase, because its
            // refresh draws from both. An unpaid purchase changes nothing here and just reports
            // false.
            cost.UpdateLastUse();
            NoteFreePlatinumEgg(product, cost);
            CompletePurchase(product, cost);
        }
        done(isPaid);
    });
}

// An ad has no balance to compare, so its cooldown decides alone. Currencies that the wallet does
// not hold, such as money, give false, whatever the price.
bool CanPayNow(const IShopCostData* cost) {
    if (cost->CurrencyTypeEnum() == ECurrencyType::Ads) return !cost->IsInCooldown();
    return ShopTrade::IsWalletCurrency(cost->CurrencyTypeEnum()) && ShopManager::CheckPurchasable(*cost);
}

// Needs a cost that uses a cooldown and has finished it. Costs shown at intervals are left out
// even when theirs has ended.
bool HasCooledDown(const IShopCostData* cost) {
    return cost->CostExposeStyleEnum() != EShopCostExposeStyle::ExposureWithInterval && cost->UseCooldown() &&
           !cost->IsInCooldown();
}

}  // namespace

// The first call starts the coroutine, and calls made before it finishes join the queue. Once
// restored, done runs before this returns, so callers must cope with both an immediate and a later
// callback.
void ShopManager::TryRestoreIAPProducts(std::function<void()> done) {
    Catalogue();
    LoadConfigs();

    State& state = GetState();
    if (state.isIAPRestored) {
        // Gives a view that could not be created at start-up another chance.
        CreateShopView();
        if (done) done();
        return;
    }
    state.onRestored.push_back(std::move(done));
    // The size is 1 only for the first waiter: three calls within one frame queue three callbacks
    // but start one coroutine. This is why an empty done is queued as well.
    if (state.onRestored.size() == 1) Quillane::App::Coroutine(Co_FinishStartUp());
}

bool ShopManager::IsIAPRestored() {
    return GetState().isIAPRestored;
}

// If the shop is already visible, the call just adds its callback, and scrollCategory has no
// effect. The visible flag is set before the view is ready, so a second call during start-up does
// not open it twice.
void ShopManager::ShowShop(std::function<void()> onHideCallback, EShopCategory scrollCategory) {
    State& state = GetState();
    if (onHideCallback) state.onHideCallbackListener.push_back(std::move(onHideCallback));
    if (std::exchange(state.isVisibleShop, true)) return;

    TryRestoreIAPProducts([scrollCategory] {
        ShopView* view = GetState().shopView;
        // Without a view nothing could ever be hidden, so the flag is cleared and the waiting
        // callbacks run now.
        if (!view) return InvokeHideCallback();
        // Refreshed first, since that moves the sections and with them the place to scroll to.
        view->Refresh();
        view->Show(&InvokeHideCallback, scrollCategory);
    });
}

// Leaves the flag as it is; InvokeHideCallback, which ShowShop gave to the view, clears it.
void ShopManager::HideShop() {
    State& state = GetState();
    if (state.isVisibleShop && state.shopView) state.shopView->Hide();
}

bool ShopManager::IsVisibleShop() {
    return GetState().isVisibleShop;
}

void ShopManager::InvokeHideCallback() {
    State& state = GetState();
    // The flag is cleared and the list emptied before the listeners run. A listener may therefore
    // call ShowShop again, and its new callback waits for the next hide.
    state.isVisibleShop = false;
    for (const auto& listener : std::exchange(state.onHideCallbackListener, {})) listener();
}

void ShopManager::PlaceRecommendedProductView(RectTransform* parent) {
    if (!parent) return;
    State& state = GetState();
    const ShopProducts packs = Catalogue().Products(EShopCategory::IAP_ChapterPack);
    // Searches from the back, so the last suitable pack wins: with A, B and C in the category and
    // C sold out, B is shown if it is exposed. Gems fill the place when no pack fits.
    const auto pack = std::find_if(packs.rbegin(), packs.rend(), [&](const IShopProduct* candidate) {
        return !candidate->IsSoldOut() &&
               ShopProductView_ChapterPack::IsExposed(*candidate, state.onGetUnlockSpecificZone, false);
    });
    if (pack != packs.rend()) {
        state.recommended.ShowChapterPack(*parent, **pack, MakeDelegates());
    } else {
        state.recommended.ShowGems(*parent, Catalogue().Products(EShopCategory::IAP_Gems), MakeDelegates());
    }
}

void ShopManager::OnTryBuy(IShopProduct* product, IShopCostData* cost, PurchaseCallback done) {
    // An empty callback is replaced, so the paths below can call done without a test.
    if (!done) done = [](bool) {};
    if (!product || !cost) {
        LOG.Error("product 혹은 useCostData 정보가 null 입니다.");
        return done(false);
    }
    if (product->IsSoldOut()) {
        LOG.Error("구매 가능 회수를 넘어섰습니다. productId: {0}", product->ProductId());
        return done(false);
    }
    // Goods that a damaged row makes impossible to hand over are neither paid for nor counted as bought.
    if (!ShopTrade::CanEarnProductItems(*product)) return done(false);

    // The category, not the currency of the cost, decides how payment runs. A product whose
    // category row is missing reports Unknown and ends in the error.
    switch (product->ShopCategoryEnum()) {
        case EShopCategory::IAP_Noads:
        case EShopCategory::IAP_Gems:
        case EShopCategory::IAP_ChapterPack:
        case EShopCategory::IAP_Legendary_Dinosaur_Pack: return BuyWithMoney(*product, *cost, done);
        case EShopCategory::Egg_1:
        case EShopCategory::Egg_2:
        case EShopCategory::Game_Currency: return BuyWithCurrency(*product, *cost, std::move(done));
        case EShopCategory::Unknown:
            LOG.Error("지원하지 않는 카테고리 타입 입니다. productId: {0},  category: {1}", product->ProductId(),
                      product->ShopCategoryEnum());
            return done(false);
    }
}

// Raises the counts of all chapter packs and nothing else: no goods, no report, no refresh.
void ShopManager::CompletePurchasePack() {
    for (IShopProduct* pack : Catalogue().Products(EShopCategory::IAP_ChapterPack)) pack->UpdateNumberOfPurchased();
}

IShopProduct* ShopManager::GetProduct(int productId) {
    IShopProduct* product = Catalogue().FindProduct(productId);
    if (!product) LOG.Error("상품 아이디의 상품이 존재하지 않습니다. {0}", productId);
    return product;
}

// Either id of a pair leads to the same answer. With 10 as first purchase and 11 as the other,
// asking for 10 or 11 gives 10 until no-ads has been earned and 11 from then on. An id outside the
// pairs gives null.
IShopProduct* ShopManager::GetProductByCheckFirstPurchase(int productId) {
    constexpr auto NO_ADS = EShopFirstPurchaseCategory::NoAds;
    const auto* pairs = Catalogue().FindPairs(NO_ADS);
    if (!pairs) return nullptr;
    for (const ShopFirstPurchaseInst& pair : *pairs) {
        if (!pair.HasAnyProductID(productId)) continue;
        // The user's no-ads flag is not enough by itself; a subscription or a counted first
        // purchase must stand behind it.
        const bool hasEarnedNoAds = Quillane::User::NoAds() &&
                                    (GemSubscriptionManager::HasSubscribedAnyProduct() || CheckFirstPurchased(NO_ADS));
        return GetProduct(hasEarnedNoAds ? pair.NonFirstPurchaseProductID() : pair.FirstPurchaseProductID());
    }
    return nullptr;
}

bool ShopManager::CheckFirstPurchased(EShopFirstPurchaseCategory category) {
    const auto* pairs = Catalogue().FindPairs(category);
    if (!pairs) {
        LOG.Error("해당 카테고리가 존재하지 않습니다. {0}", category);
        return false;
    }
    // An empty list is logged but still answers false, as any_of finds nothing in it.
    if (pairs->empty()) LOG.Error("해당 카테고리의 리스트에 추가된 inst가 존재하지 않습니다. {0}", category);
    return std::ranges::any_of(*pairs, [](const ShopFirstPurchaseInst& pair) {
        return GetProduct(pair.FirstPurchaseProductID())->NumberOfPurchased() > 0;
    });
}

// A balance equal to the price is enough: 50 buys a cost of 50. Cooldown and sold-out state are
// not looked at, so callers test those themselves.
bool ShopManager::CheckPurchasable(const IShopCostData& cost) {
    return CurrencyManager::GetCurrencyAmount(cost.CurrencyTypeEnum()) >= cost.CurrencyValue();
}

// The egg categories follow the switch from SetActivePackAndEggCategory, which starts off. The
// rest need just a defined value other than Unknown.
bool ShopManager::CheckActiveCategory(EShopCategory category) {
    if (category == EShopCategory::Egg_1 || category == EShopCategory::Egg_2) {
        LOG.Log("ShopCategory({0}), IsActive({1})", category, IsActivePackAndEggCategory());
        return IsActivePackAndEggCategory();
    }
    const bool isValid = category != EShopCategory::Unknown && IsDefined(category);
    if (!isValid) LOG.Error("ShopCategory({0}) is invalid", category);
    return isValid;
}

// Hides exactly one of the two egg products, so they never show together. While the free egg is on
// offer the platinum one is hidden, otherwise the free one; other products pass.
bool ShopManager::CheckActiveProductView(const IShopProduct& product) {
    const bool isFreeEggOnOffer = IsFreePlatinumEgg() && !IsBuyFreePlatinumEgg();
    return product.ProductId() != (isFreeEggOnOffer ? PLATINUM_EGG_PRODUCT_ID : FREE_PLATINUM_EGG_PRODUCT_ID);
}

bool ShopManager::CheckPurchasableWithoutCurrency() {
    if (!IsActivePackAndEggCategory()) return false;
    for (IShopProduct* product : Catalogue().AllProducts()) {
        if (std::ranges::any_of(product->Costs(), HasCooledDown)) return true;
    }
    ShopView* view = GetState().shopView;
    if (!view) return false;
    // The answer about newly added products comes from the view, so it is refreshed before it is
    // asked.
    view->Refresh();
    return view->IsFirstShowByAddNewProduct();
}

bool ShopManager::CheckPurchasableWithCurrency() {
    return IsActivePackAndEggCategory() && std::ranges::any_of(Catalogue().AllProducts(), [](IShopProduct* product) {
               return !product->IsSoldOut() && std::ranges::any_of(product->Costs(), CanPayNow);
           });
}

bool ShopManager::IsActivePackAndEggCategory() {
    return GetState().isActivePackAndEggCategory;
}

void ShopManager::SetActivePackAndEggCategory(bool isActive) {
    GetState().isActivePackAndEggCategory = isActive;
}

bool ShopManager::IsActiveAdsCostDiamondEgg() {
    return GetState().isActiveAdsCostDiamondEgg;
}

void ShopManager::SetActiveAdsCostDiamondEgg(bool isActive) {
    GetState().isActiveAdsCostDiamondEgg = isActive;
}

bool ShopManager::IsFreePlatinumEgg() {
    return GetState().isFreePlatinumEgg;
}

void ShopManager::SetFreePlatinumEgg(bool isActive) {
    GetState().isFreePlatinumEgg = isActive;
}

bool ShopManager::IsBuyFreePlatinumEgg() {
    // The count still knows if the file is lost. Offered again, the sold-out egg would hide the platinum one for good.
    const IShopProduct* egg = Catalogue().FindProduct(FREE_PLATINUM_EGG_PRODUCT_ID);
    // A catalogue without the free egg leaves the decision to the saved flag.
    return GetState().isBuyFreePlatinumEgg || (egg && egg->IsSoldOut());
}

// Without a view the query is dropped, not kept for later, so register after TryRestoreIAPProducts
// has called back. It is stored twice: in the State for PlaceRecommendedProductView and in the
// view for its own packs.
void ShopManager::RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) {
    State& state = GetState();
    if (!state.shopView) return;
    state.onGetUnlockSpecificZone.Add(query);
    state.shopView->RegistOnGetUnlockSpecificZone(query);
}

// Must undo both registrations, or the recommendation and the shop would judge packs by different
// queries.
void ShopManager::UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) {
    State& state = GetState();
    if (!state.shopView) return;
    state.onGetUnlockSpecificZone.Remove(query);
    state.shopView->UnregistOnGetUnlockSpecificZone(query);
}

int ShopManager::GetCurrencyKeyAAmount() {
    return CurrencyManager::GetCurrencyAmount(ECurrencyType::Key_A);
}

int ShopManager::GetCurrencyKeyBAmount() {
    return CurrencyManager::GetCurrencyAmount(ECurrencyType::Key_B);
}

}  // namespace Tarnwick
