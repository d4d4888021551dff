/*
 * Runs the subscriptions on one shared state: the products, a daily-reward record for each
 * subscription known to be held, and the three views. The store decides whether a product is held,
 * and the records only track which days have been paid. Init opens the records, makes the views
 * and starts the claim popups, in that order, because each step uses the one before. Buying and
 * claiming both change a record, and the popup routine reads the records again after each popup to
 * find what is still due.
 */
#include "shop/subscription/gem_subscription_manager.h"

#include <map>
#include <set>

#include "app/app.h"
#include "data/records/remote_config.h"
#include "data/records/subscription_records.h"
#include "data/save/user.h"
#include "engine/engine.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "foundation/routines/coroutine_waiter.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "services/store.h"
#include "session/economy/currency_manager.h"
#include "shop/purchase_analytics.h"
#include "shop/subscription/gem_subscription_claim_view.h"
#include "shop/subscription/gem_subscription_enter_btn_view.h"
#include "shop/subscription/gem_subscription_purchase_view.h"
#include "shop/subscription/subscription_product.h"
#include "shop/subscription/subscription_user_data.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using Manager = GemSubscriptionManager;
using ProductSet = OrderedMap<EProductName, SubscriptionProduct>;
using Quillane::User;

constexpr Quillane::LogClassPrinter LOG("GemSubscriptionManager", "aa2904");
constexpr const char* NOT_INITIALIZED = "초기화 안된 상태에서 호출되었습니다.";

struct State {
    std::optional<ProductSet> productSet;
    // Holds an entry only for a product found to be held. HasSubscribed erases the entry of a
    // lapsed one, so a pointer or reference into this map must not be kept across that call.
    std::map<EProductName, SubscriptionUserData> saveDataSet;
    bool isInitialize = false;
    Ref<GemSubscriptionEnterBtnView> enterBtnView;
    Ref<GemSubscriptionPurchaseView> purchaseView;
    Ref<GemSubscriptionClaimView> claimView;
    // Kept so that a second run of popups cannot start while one is going.
    RoutineHandle coDailyRewards;
    Event<> onSucessSubscription;
    Query<bool> onCheckNoAdsProduct;
};

State& GetState() {
    return Global<State>();
}

void CreateProduct(ProductSet& products, std::string_view immediateKey, std::string_view dailyKey,
                   std::string_view costKey) {
    const auto read = [](std::string_view key) {
        return Quillane::CollectionExtensions::IntValue(GemSubscriptionExtension::GetValue(key));
    };
    SubscriptionProduct product(read(immediateKey), read(dailyKey), read(costKey));
    // The name is copied out first because the product is moved from on the next line. If two cost
    // keys led to the same name, try_emplace would keep the first product.
    const EProductName name = product.ProductName();
    products.try_emplace(name, std::move(product));
}

/// Made on first use.
const ProductSet& Products() {
    std::optional<ProductSet>& products = GetState().productSet;
    if (products) return *products;

    using Data = GemSubscriptionData;
    products.emplace();
    // The current and the older product of a tier share both reward groups and differ only in the
    // cost key.
    for (const std::string_view costKey : {Data::normal_cost_id, Data::old_normal_cost_id}) {
        CreateProduct(*products, Data::normal_immediate_reward_group, Data::normal_daily_reward_group, costKey);
    }
    for (const std::string_view costKey : {Data::super_cost_id, Data::old_super_cost_id}) {
        CreateProduct(*products, Data::super_immediate_reward_group, Data::super_daily_reward_group, costKey);
    }
    return *products;
}

SubscriptionUserData* FindRecord(EProductName name) {
    const auto found = GetState().saveDataSet.find(name);
    return found != GetState().saveDataSet.end() ? &found->second : nullptr;
}

SubscriptionUserData& OpenRecord(EProductName name) {
    // The first argument is the key and the second builds the record. A record that already exists
    // is returned unchanged, so opening it again loses no due days.
    return GetState().saveDataSet.try_emplace(name, name).first->second;
}

template <class View>
View* CreateView(std::string_view name, Transform* parent) {
    // For the claim view this gives "Subscription/GemSubscriptionClaimView".
    const std::string path = Text::Format("{0}/{1}", Manager::RESOURCE_FOLDER_NAME, name);
    const SceneObject* original = Resources::LoadTemplate(path);
    if (!original) {
        LOG.Error("파일 경로에 프리팹이 존재하지 않습니다. Path : {0}", path);
        return nullptr;
    }
    View* view = Quillane::ObjectUtil::Instantiate<View>(original, parent);
    if (!view) LOG.Error("뷰 생성 실패했습니다. view name : T");
    return view;
}

Transform* FindEnterBtnParent() {
    // A TopUIView already in the scene is preferred, and a canvas is loaded only when there is
    // none.
    if (const SceneObject* topView = Scene::Find(Manager::VIEW_PARENT_TF_PATH_IN_SCENE))
        return &topView->GetTransform();
    auto* canvas = Quillane::ObjectUtil::LoadAndInstantiate<Transform>(Manager::VIEW_PARENT_TF_LOAD_PATH, nullptr);
    if (!canvas) LOG.Error("UI/RootUI/TopUIView가 유효하지 않습니다.");
    return canvas;
}

// False means only that a product is missing, and it is found out before any view is made. If the
// view itself cannot be made the result is still true, and the empty reference lets a later
// CreateViews try again.
bool TryCreatePurchaseView() {
    const auto find = [](EProductName name) -> const ISubscriptionProduct* { return Products().TryGet(name); };
    const SubscriptionProducts normal{find(Manager::NORMAL_PRODUCT_NAME_ENUM),
                                      find(Manager::OLD_NORMAL_PRODUCT_NAME_ENUM)};
    const SubscriptionProducts super{find(Manager::SUPER_PRODUCT_NAME_ENUM),
                                     find(Manager::OLD_SUPER_PRODUCT_NAME_ENUM)};
    if (std::ranges::count(normal, nullptr) > 0) {
        LOG.Error("노말 구독 상품이 존재하지 않습니다.");
        return false;
    }
    if (std::ranges::count(super, nullptr) > 0) {
        LOG.Error("슈퍼 구독 상품이 존재하지 않습니다.");
        return false;
    }

    Ref<GemSubscriptionPurchaseView>& view = GetState().purchaseView;
    view = CreateView<GemSubscriptionPurchaseView>("GemSubscriptionPurchaseView", nullptr);
    const bool isInterstitialOn = Quillane::StringExtension::RemoteConfigToInt(Quillane::RemoteConfig::IS_ON) == 1;
    if (view) view->Init(&Manager::TrySubscribe, normal, super, isInterstitialOn);
    return true;
}

// Makes only the views that do not exist yet, so it can be called repeatedly. A missing product
// ends it before the claim view, and then ShowDailyRewards does nothing.
void CreateViews() {
    State& state = GetState();
    if (!state.enterBtnView) {
        state.enterBtnView =
            CreateView<GemSubscriptionEnterBtnView>("GemSubscriptionEnterBtnView", FindEnterBtnParent());
        if (state.enterBtnView) state.enterBtnView->Init(&Manager::ShowPurchaseView);
    }
    if (!state.purchaseView && !TryCreatePurchaseView()) return;
    if (!state.claimView) {
        state.claimView = CreateView<GemSubscriptionClaimView>("GemSubscriptionClaimView", nullptr);
        if (state.claimView) state.claimView->Init(&Manager::ClaimDailyReward);
    }
}

bool TryClaimReward(const ISubscriptionRewardItem& item) {
    if (item.RewardType() == ESubscriptionRewardType::NoAds) {
        User::SetNoAds(true);
    } else if (item.RewardType() == ESubscriptionRewardType::Buff) {
        RewardBuffManager::ActivateBuff(item.Value());
    } else if (item.RewardType() == ESubscriptionRewardType::GameCurrency) {
        // For a currency reward the value is the id of a currency row and the amount comes from
        // the item. A missing row is the one case that returns false.
        const SubscriptionCurrencyData* currency = SubscriptionCurrencyData::GetData(item.Value());
        if (!currency) {
            LOG.Error("currencyData is null");
            return false;
        }
        CurrencyManager::AddCurrencyAmount(currency->CurrencyType(), item.Amount());
    }
    return true;
}

const ISubscriptionProduct* FindDueProduct(const std::set<EProductName>& passedOver) {
    for (const auto& [name, product] : Products()) {
        // HasSubscribed must run before the record is looked up, since it may erase that record.
        // Products without daily rewards are left out here, which lets the popup routine take the
        // first reward unchecked.
        if (passedOver.contains(name) || product.DailyRewards().empty() || !Manager::HasSubscribed(product)) continue;
        if (const SubscriptionUserData* record = FindRecord(name); record && record->HasReward()) return &product;
    }
    return nullptr;
}

/// Looks afresh after each popup, since subscriptions may be bought or lapse while one is open.
Routine Co_ShowDailyRewards() {
    // Products whose popup closed without a day being paid. Without this set, a claim that keeps
    // failing would bring the same popup back for ever.
    std::set<EProductName> refused;
    while (const ISubscriptionProduct* product = FindDueProduct(refused)) {
        const EProductName name = product->ProductName();
        // Copied by value, because the record may be erased while the popup is open.
        const DateTime paidUntil = FindRecord(name)->LastRewardedDate();

        const Quillane::CoroutineWaiter closed;
        GetState().claimView->Show(name, product->DailyRewards().front()->Amount(), [closed] { closed.Signal(); });
        co_await closed.Wait();

        // The record is looked up again after the wait. A paid day has moved its date, so a
        // product with three days due comes round three times, while an unchanged date marks a
        // refusal.
        const SubscriptionUserData* record = FindRecord(name);
        if (record && record->LastRewardedDate() == paidUntil) refused.insert(name);
    }
}

GemSubscriptionEnterBtnView* EnterBtnOrWarning() {
    if (!GetState().enterBtnView) LOG.Warning(NOT_INITIALIZED);
    return GetState().enterBtnView;
}

GemSubscriptionEnterBtnView* EnterBtnOrError() {
    // Tests the flag rather than the view, so callers still have to handle null after Init, if the
    // view could not be made. The root's methods test the view instead and work as soon as it
    // exists.
    if (GetState().isInitialize) return GetState().enterBtnView;
    LOG.Error(NOT_INITIALIZED);
    return nullptr;
}

void SubscribeByName(EProductName name) {
    if (const ISubscriptionProduct* product = Products().TryGet(name)) Manager::TrySubscribe(*product, {});
}

}  // namespace

void GemSubscriptionManager::Init() {
    if (GetState().isInitialize) {
        LOG.Log("이미 초기화를 완료했습니다.");
        return;
    }
    // Records come first, because the popups offer only products that have one.
    for (const auto& [name, product] : Products()) {
        if (HasSubscribed(product)) OpenRecord(name);
    }
    CreateViews();
    ShowDailyRewards();

    for (const auto& [name, product] : Products()) {
        if (!HasSubscribed(product)) continue;
        for (const ISubscriptionRewardItem* reward : product.ImmdiatelyRewards()) {
            // Currency is left out, or every start of the game would pay the immediate currency
            // again. No-ads and buffs are applied anew.
            if (reward->RewardType() != ESubscriptionRewardType::GameCurrency) TryClaimReward(*reward);
        }
    }
    RefreshNoAds();
    // Set last, so until here SetActiveEnterBtn and GetEnterBtnRectTransform report an error.
    GetState().isInitialize = true;
}

Event<>& GemSubscriptionManager::OnSucessSubscription() {
    return GetState().onSucessSubscription;
}

Query<bool>& GemSubscriptionManager::OnCheckNoAdsProduct() {
    return GetState().onCheckNoAdsProduct;
}

void GemSubscriptionManager::TrySubscribe(const ISubscriptionProduct& product,
                                          const std::function<void(bool)>& callback) {
    const std::string name = EnumName(product.ProductName());
    // Has to be read before the grant, which changes the store's answer. A product still held
    // keeps its record as it is, with any days due.
    const bool isNewTerm = !HasSubscribed(product);
    Services::Store::Current().GrantSubscription(name);
    SubscriptionUserData& record = OpenRecord(product.ProductName());
    if (isNewTerm) record.ForgoPastDays();

    for (const ISubscriptionRewardItem* reward : product.ImmdiatelyRewards()) TryClaimReward(*reward);
    PurchaseAnalytics::SendPurchase(EShopCategory::IAP_Noads, name, ECurrencyType::USD, product.CostId());
    // Raised after the rewards are granted, so listeners see the new balance and flags.
    OnSucessSubscription().Raise();
    if (callback) callback(true);
}

// Every check comes before the payment, and a refusal changes no date. With three days due, one
// successful call leaves two.
bool GemSubscriptionManager::ClaimDailyReward(EProductName productName) {
    const SubscriptionUserData* record = FindRecord(productName);
    if (!record) {
        LOG.Error("not have save data / Product Name : {0}", productName);
        return false;
    }
    if (!record->HasReward()) {
        LOG.Error("not has reward");
        return false;
    }
    const ISubscriptionProduct* product = Products().TryGet(productName);
    if (!product) {
        LOG.Error("{0} 상품이 존재하지 않습니다.", productName);
        return false;
    }
    // The date moves only after the reward has been paid, so a failed payment leaves the day due.
    if (product->DailyRewards().empty() || !TryClaimReward(*product->DailyRewards().front())) return false;
    // The wallet's listeners have run, and may have dropped the record of a lapsed term.
    OpenRecord(productName).MoveDate(1);
    return true;
}

// More than a question: a negative answer also drops the product's record. For that reason it must
// not be called from a loop over saveDataSet.
bool GemSubscriptionManager::HasSubscribed(const ISubscriptionProduct& product) {
    if (Services::Store::Current().IsSubscribed(EnumName(product.ProductName()))) return true;
    GetState().saveDataSet.erase(product.ProductName());
    return false;
}

bool GemSubscriptionManager::HasSubscribedAnyProduct() {
    return std::ranges::any_of(Products(), [](const auto& entry) { return HasSubscribed(entry.second); });
}

bool GemSubscriptionManager::HasImmdiatelyRewardAnyProduct(ESubscriptionRewardType type) {
    return std::ranges::any_of(Products(),
                               [type](const auto& entry) { return entry.second.HasImmdiatelyReward(type); });
}

void GemSubscriptionManager::RefreshNoAds() {
    if (HasSubscribedAnyProduct()) {
        User::SetNoAds(true);
    } else if (User::NoAds() && !OnCheckNoAdsProduct().Raise().value_or(true)) {
        User::SetNoAds(false);
    }
}

void GemSubscriptionManager::ShowPurchaseView() {
    // Called again here to make up for a view that could not be made earlier.
    CreateViews();
    if (GemSubscriptionPurchaseView* view = GetState().purchaseView) view->Show(&ShowDailyRewards);
}

void GemSubscriptionManager::ShowDailyRewards() {
    State& state = GetState();
    // A call during a run is dropped without loss, since the running routine looks for newly due
    // products after each popup.
    if (state.claimView && !state.coDailyRewards.IsRunning()) {
        state.coDailyRewards = Quillane::App::Coroutine(Co_ShowDailyRewards());
    }
}

void GemSubscriptionManager::ShowEnterButtonRoot() {
    if (auto* view = EnterBtnOrWarning()) view->ShowRoot();
}

void GemSubscriptionManager::HideEnterButtonRoot() {
    if (auto* view = EnterBtnOrWarning()) view->HideRoot();
}

void GemSubscriptionManager::SetActiveEnterBtn(bool isActive) {
    auto* view = EnterBtnOrError();
    if (!view) return;
    if (isActive) {
        view->ShowButton();
    } else {
        view->HideButton();
    }
}

RectTransform* GemSubscriptionManager::GetEnterBtnRectTransform() {
    const auto* view = EnterBtnOrError();
    // Null also when Init has finished but the button's view could not be made.
    return view ? view->GetBtnRectTransform() : nullptr;
}

void GemSubscriptionManager::DEV_SubcribeOldNormal() {
    // Takes the same path as a purchase, with rewards, analytics and the event.
    SubscribeByName(OLD_NORMAL_PRODUCT_NAME_ENUM);
}

void GemSubscriptionManager::DEV_SubcribeOldSuper() {
    SubscribeByName(OLD_SUPER_PRODUCT_NAME_ENUM);
}

void GemSubscriptionManager::DEV_CheatNextDay() {
    // The reverse of the step a claim makes, so each record gains one due day. No popup opens
    // until ShowDailyRewards is next called or a running routine looks again.
    for (auto& [name, record] : GetState().saveDataSet) record.MoveDate(-1);
}

}  // namespace Tarnwick
