/*
 * Connects the ability popups with the level model, the tier model and the wallet. Init loads both
 * models, sends the present stats to the receiver and builds a popup for each category, whose
 * callbacks lead back to OnBuyUpgrade and OnBuyTier. An ability purchase checks the price, raises
 * the level, and then pays, refreshes the popups and reports the new stat from inside the level
 * model's callback. A tier purchase leaves checking and paying to TierDataModel. ShowView also
 * starts the tutorial routine the first time it finds a popup.
 */
#include "progression/abilities/ability_manager.h"

#include <functional>

#include "app/app.h"
#include "data/records/ability_records.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/ability_view.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/tutorial_guide.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_ray_blocker.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("AbilityManager", "32a852");

constexpr std::pair<EAbilityCategory, std::string_view> VIEW_PATH_SET[] = {
    {EAbilityCategory::Normal, "Ability/Prefab/AbilityPopupView"},
    {EAbilityCategory::Special, "Ability/Prefab/SpecialAbilityPopupView"},
};

/// Long enough for a popup to have dropped in.
constexpr float OPENING_TIME = 0.5f;

struct State {
    Engine::Ref<AbilityManager> instance;
};

// Null, with an error, until a manager has finished Init; the static calls then do nothing.
AbilityManager* Instance() {
    AbilityManager* instance = Engine::Global<State>().instance;
    if (!instance) LOG.Error("instance가 null입니다.");
    return instance;
}

// Looks at the parts of the price before any is paid, so that a price in two currencies is not
// half taken. With costs of 10 and 5 and balances of 20 and 3, the first part passes, the second
// fails, and the wallet is unchanged.
bool IsAffordable(const AbilityCostData::ByCurrency& price) {
    for (const auto& [currency, part] : price) {
        const int amount = CurrencyManager::GetCurrencyAmount(currency);
        if (amount < part->cost) {
            LOG.Warning("자원이 부족합니다. type : {0}, amount : {1}, cost : {2}", currency, amount, part->cost);
            return false;
        }
    }
    return true;
}

// Does not test the balance, so IsAffordable has to hold first. A cost of 30 reaches the wallet as
// -30 but the spending counter as 30, filed under the purpose.
void Pay(const AbilityCostData::ByCurrency& price, EAbilityCategory category) {
    const ECurrencySpendType purpose =
        category == EAbilityCategory::Special ? ECurrencySpendType::SpecialAbilityUpgrade : ECurrencySpendType::Upgrade;
    for (const auto& [currency, part] : price) {
        CurrencyManager::AddCurrencyAmount(currency, -part->cost, false, false);
        EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(currency, true), part->cost,
                                      static_cast<int>(purpose));
    }
}

void BlockInput(bool isBlock) {
    if (const auto blocker = OnboardingManager::RayBlocker()) blocker->SetBlock(isBlock);
}

/// Unless the tutorial is past `step`, has the player press `element`, which leads to `next`.
Engine::Routine Co_TutorialStep(EOnboardingType step, OnboardingInfo element, EOnboardingType next) {
    // A step that is already past ends at once, so a tutorial that was broken off goes on at the
    // first step still open.
    if (OnboardingManager::IsPassCurrType(step)) co_return;
    const TutorialGuide guide(OnboardingManager::Blind(), OnboardingManager::GuideHands());
    co_await guide.Co_Press(element);
    OnboardingManager::InvokeAction(next);
    co_await Engine::NextFrame();
}

}  // namespace

AbilityManager::~AbilityManager() {
    // The routine calls GetView on this object after a wait, so it must not be resumed once the
    // manager is gone.
    coOnboarding.Stop();
}

void AbilityManager::Init(std::function<void()> showCallback, std::function<void()> hideCallback,
                          std::function<void()> shopCallback, StatReceiver statReceiver) {
    // The models come first because the stat replay below reads the levels, which are -1 until the
    // ability model is initialised.
    AbilityDataModel::Init();
    TierDataModel::Init();
    onShow = std::move(showCallback);
    onHide = std::move(hideCallback);
    onEnterShopView = std::move(shopCallback);
    onBuyDoneAbility = std::move(statReceiver);

    for (const EAbilityCategory category : {EAbilityCategory::Normal, EAbilityCategory::Special}) {
        const auto* abilities = AbilityData::GetDataDict(category);
        if (!abilities) continue;
        // Uses the member, since the parameter was moved from above. The flag is false for this
        // replay and true for a purchase.
        for (const auto& [type, ability] : *abilities) AbilityDataModel::ApplyStat(*ability, onBuyDoneAbility, false);
    }
    // Has to follow the storing of the callbacks, as each popup is given its own copy of
    // onEnterShopView.
    CreateViews();
    // Set last, so that the static calls do not reach this manager before its popups have been
    // made.
    Engine::Global<State>().instance = this;
}

void AbilityManager::Save() {
    AbilityDataModel::Save();
    TierDataModel::Save();
}

// Once the set is cleared, ShowView finds no popup, logs an error and calls neither callback.
void AbilityManager::Release() {
    for (const auto& [category, view] : viewSet) {
        if (view) view->Release();
    }
    viewSet.clear();
}

void AbilityManager::ShowView(EAbilityCategory category) {
    IAbilityView* view = GetView(category);
    if (!view) return;
    PlayOnboarding();
    view->Show(onHide);
    if (onShow) onShow();
}

void AbilityManager::RefreshAll() {
    for (const auto& [category, view] : viewSet) {
        if (view) view->RefreshAll();
    }
}

void AbilityManager::ShowSpecialAbilityPopup() {
    if (AbilityManager* manager = Instance()) manager->ShowView(EAbilityCategory::Special);
}

void AbilityManager::DEV_TierUpForced(int level) {
    if (AbilityManager* manager = Instance()) TierDataModel::DEV_TierUpForced(level, manager->onBuyDoneAbility);
}

void AbilityManager::OnBuyUpgrade(EAbilityCategory category, EAbilityType type) {
    const auto* dataDict = AbilityData::GetDataDict(category);
    if (!dataDict) return LOG.Error("dataDict가 null입니다.");
    if (!dataDict->contains(type)) return LOG.Error("dataDict에 {0} 타입이 존재하지 않습니다.", type);

    const AbilityData& ability = *dataDict->at(type);
    // Read at the level before the raise and kept for the callback. Buying from level 3 to 4
    // therefore pays the row for level 3, although GetLevel already says 4 when Pay runs.
    const auto* price =
        AbilityCostData::GetDataDict(ability.ability_cost_group, AbilityDataModel::GetLevel(category, type));
    if (!price) return LOG.Error("costs가 null입니다.");
    if (!IsAffordable(*price)) return;

    // Capturing by reference works because LevelUp calls this before it returns, while the locals
    // still exist.
    AbilityDataModel::LevelUp(category, type, [&](bool isRaised) {
        if (!isRaised) return;
        Pay(*price, category);
        // Follows the payment, so the popups are refreshed when both the level and the balance are
        // new.
        RefreshAll();
        EventCollector::AddEventCount(EGlobalEventType::Upgrade, 1);
        EventCollector::AddEventCount(EGlobalEventType::Upgrade_SpecificAbility, 1, static_cast<int>(type));
        AbilityDataModel::ApplyStat(ability, onBuyDoneAbility, true);
    });
}

void AbilityManager::OnBuyTier() {
    // The tier model has already checked and taken the price when this is true, so nothing is paid
    // here.
    if (!TierDataModel::TryLevelUp()) return;
    RefreshAll();
    AudioHelper::PlaySFX(AudioName::Upgrade_Tier0);
}

// A category whose popup cannot be made is logged and left out of viewSet, and the others are
// still built.
void AbilityManager::CreateViews() {
    for (const auto& [category, path] : VIEW_PATH_SET) {
        const Engine::SceneObject* prefab = Engine::Resources::LoadTemplate(path);
        if (viewSet.contains(category)) {
            LOG.Error("중복된 카테고리의 뷰를 생성 시도했습니다. category : {0}", category);
        } else if (!prefab) {
            LOG.Error("경로가 올바르지 않습니다. path : {0}", path);
        } else if (auto* view = Quillane::ObjectUtil::Instantiate<IAbilityView>(prefab, nullptr)) {
            view->Init(Engine::WhileAlive(this, std::bind_front(&AbilityManager::OnBuyUpgrade, this)),
                       Engine::WhileAlive(this, [this] { OnBuyTier(); }), onEnterShopView);
            viewSet[category] = view;
        } else {
            LOG.Error("ui 생성에 실패했습니다.");
        }
    }
}

// Searches with find because operator[] would add an empty entry for an unknown category, which
// CreateViews would then take for a duplicate.
IAbilityView* AbilityManager::GetView(EAbilityCategory category) const {
    const auto found = viewSet.find(category);
    if (found != viewSet.end() && found->second) return found->second;
    LOG.Error("카테고리의 뷰가 존재하지 않습니다. category : {0}", category);
    return nullptr;
}

void AbilityManager::PlayOnboarding() {
    // The handle stays set after the routine has ended, so this happens once in a session.
    if (coOnboarding) return;
    if (!OnboardingManager::IsPassCurrType(EOnboardingType::MainAbility_Progress_1)) {
        OnboardingManager::InvokeAction(EOnboardingType::MainAbility_Progress_1);
    }
    Quillane::App::SwapCoroutine(coOnboarding, Co_Onboarding());
}

Engine::Routine AbilityManager::Co_Onboarding() {
    using enum EOnboardingType;

    // Covers the opening wait and the steps. If all three steps are already past, each returns at
    // once and input is blocked for only about half a second.
    BlockInput(true);
    co_await Engine::Seconds(OPENING_TIME);
    // Without this popup the steps are skipped, but the routine still goes on to release the
    // input.
    if (const Engine::Ref view = GetView(EAbilityCategory::Normal)) {
        co_await Co_TutorialStep(MainAbility_Progress_1, view->Onboarding_GetListElementInfo(EAbilityType::Power),
                                 MainAbility_Progress_2);
        co_await Co_TutorialStep(MainAbility_Progress_2, view->Onboarding_GetListElementInfo(EAbilityType::Capacity),
                                 MainAbility_End);
        co_await Co_TutorialStep(MainAbility_End, view->Onboarding_GetCloseBtnInfo(), Show_Shop_Btn);
    }
    BlockInput(false);
}

}  // namespace Tarnwick
