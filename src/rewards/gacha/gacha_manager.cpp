/*
 * Draws rewards from eggs, pays them out and queues a screen that presents them. TryGacha draws
 * all results before it grants any, then reserves the presentation, which may carry a bonus ally
 * for sale. BuyAlly takes gems or a series of videos for that offer and delivers the ally through
 * TryAcquireCertainAlly, which queues a presentation of its own. The view, the events and the
 * current purchase live in one shared state, while callbacks hold on to the purchase they began
 * with.
 */
#include "rewards/gacha/gacha_manager.h"

#include <memory>

#include "app/ads/ads_helper.h"
#include "app/analytics/analytics_helper.h"
#include "data/records/ally_records.h"
#include "data/records/gacha_records.h"
#include "data/statics/data_base.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/gacha/gacha_view_data.h"
#include "rewards/gacha/views/gacha_main_view.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/screen_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("GachaManager", "#dda0dd");
// Passed as the egg id when the ally comes from the bonus offer.
constexpr int NO_EGG = -1;
constexpr int TEN_EGGS = 10;

/// The purchase of one presentation's bonus ally. A video that ends late still finds the one that it was for.
struct BonusPurchase {
    std::optional<int> remainAdCount;  ///< None before the first video.
    bool isOnScreen = true;
};

// Shared by the static methods. `purchase` is replaced as each presentation starts, but a pending
// video keeps its own copy of the pointer, so the old record lives on until its callback is done.
struct GachaState {
    Ref<GachaMainView> gachaMainView;
    Event<> onStartGacha;
    Event<> onEndGacha;
    std::shared_ptr<BonusPurchase> purchase;
};

GachaState& State() {
    return Global<GachaState>();
}

template <class... Args>
void LogError(std::string_view format, const Args&... arguments) {
    Log::Error(Text::Format(format, arguments...));
}

// Both ends are included: 2 and 5 become the range 2 to 6, whose upper end is left out. A maximum
// below the minimum yields the minimum, and the 64-bit type keeps the added 1 from overflowing.
int DrawAmount(int min, int max) {
    return static_cast<int>(Random::Range(std::int64_t{min}, std::int64_t{std::max(min, max)} + 1));
}

// Picks one ally of the grade, each index in the list being open to the draw. An unknown grade or
// one with no allies is logged and gives none, which costs the bundle its result but does not stop
// the other draws.
std::optional<int> DrawAlly(int eggId, int allyGrade) {
    const auto rarity = EnumFromNumber<EAllyRarityType>(allyGrade);
    if (!rarity) {
        LogError("[GachaManager - TryGetGachaResult] 지원하지 않는 등급입니다. eggId: {0},  allyGrade: {1}", eggId,
                 allyGrade);
        return std::nullopt;
    }
    const Rows<AllyData>* allies = AllyData::TryGetDataListByRarity(*rarity);
    if (!allies || allies->empty()) {
        LogError("[GachaManager - TryGetGachaResult] 해당 등급의 동료를 찾을 수 없습니다. eggId: {0},  allyGrade: {1}",
                 eggId, allyGrade);
        return std::nullopt;
    }
    return (*allies)[static_cast<std::size_t>(Random::Range(0, static_cast<int>(allies->size())))]->id;
}

std::optional<GachaResultData> DrawFromBundle(int eggId, const GachaRewardData::Bundle& bundle) {
    const GachaRewardData* reward = bundle.TryGetRandomRewardData();
    if (!reward) {
        LogError("[GachaManager - TryGetGachaResult] 보상 데이터를 얻지 못했습니다. bundleId : {0}", bundle.BundleId());
        return std::nullopt;
    }
    const int amount = DrawAmount(reward->reward_count_min, reward->reward_count_max);
    // The reward type decides how `reward_id` is read: here it is the currency itself, below it is
    // a grade from which an ally is still to be drawn.
    if (reward->GachaRewardTypeEnum() == EGachaRewardType::Currency) {
        return GachaResultData(EGachaResultType::Currency, reward->reward_id, amount);
    }
    if (reward->GachaRewardTypeEnum() == EGachaRewardType::AllyGrade) {
        if (const auto allyId = DrawAlly(eggId, reward->reward_id)) {
            return GachaResultData(EGachaResultType::Ally, *allyId, amount);
        }
    }
    // Reached by other reward types and by a grade that gave no ally.
    return std::nullopt;
}

/// Empty if the group has nothing to offer.
GachaBonusData DrawBonus(int group) {
    const GachaBonusRewardData* row = GachaBonusRewardData::GetRandomBonusDataByGroup(group);
    if (!row) {
        LogError("[GachaManager - TryGacha] 해당 그룹의 보너스 리워드를 찾을 수 없습니다. 알의 infoGroup : {0}", group);
        return {};
    }
    // The result can be dereferenced because it is none only for a null row, which was ruled out
    // above.
    GachaBonusData bonus(*GachaManager::TryGetGachaBonusResult(row));
    // An offer for an ally without data is dropped here, before it gets a price or reaches the
    // screen.
    if (!AllyData::TryGetData(bonus.Id())) {
        LogError("[GachaManager - TryGacha] 해당 아이디의 동료 데이터를 찾을 수 없습니다. allyId : {0}", bonus.Id());
        return {};
    }
    // The same ally carries two prices, a number of videos and a number of gems, and BuyAlly is
    // told which one is being paid.
    bonus.AddCostData(ECurrencyType::Ads, row->cost_rv);
    bonus.AddCostData(ECurrencyType::Gem, row->cost_gem);
    return bonus;
}

// Pays one result out and lists it for the screen in the same step. Whatever is not an ally is
// taken as a currency, with the reward id as its enum value.
void Grant(IGachaResultData& result, GachaViewData& viewData) {
    if (result.Type() == EGachaResultType::Ally) {
        AllyManagementManager::TryAddAllyExp(result.RewardId(), result.RewardAmount(), true);
        viewData.AddAllyResultData(result);
    } else {
        CurrencyManager::AddCurrencyAmount(static_cast<ECurrencyType>(result.RewardId()), result.RewardAmount());
        EventCollector::AddEventCount(EGlobalEventType::GetMeat, result.RewardAmount(),
                                      static_cast<int>(EGettingCurrencyMethod::Gacha));
        viewData.AddCurrencyResultData(result);
    }
}

// Ten eggs of id 7 add 10 to the total, ten times 1 under id 7, and 1 to the ten-egg count. That
// last one needs exactly ten; eleven eggs don't add to it.
void CountEggs(const std::vector<int>& eggIds) {
    const int count = static_cast<int>(eggIds.size());
    EventCollector::AddEventCount(EGlobalEventType::OpenEgg, count);
    for (const int eggId : eggIds) EventCollector::AddEventCount(EGlobalEventType::Open_SpecificEgg, 1, eggId);
    if (count == TEN_EGGS) EventCollector::AddEventCount(EGlobalEventType::Open10Egg, 1);
}

void Present(const GachaViewData& viewData, bool showResult, const GachaBonusData& bonus,
             const std::function<void()>& done) {
    // Captures by copy, since the queue may run this after the caller's data is gone.
    ScreenManager::ReserveDirecting([=](std::function<void()> releaseQueue) {
        // Made when the turn comes, not when it is reserved, so a waiting presentation can't
        // displace the purchase of the one on screen.
        const auto purchase = State().purchase = std::make_shared<BonusPurchase>();
        const auto onHide = [purchase, done, releaseQueue = std::move(releaseQueue)] {
            // The order matters: the purchase is closed first, so `done` can't see it as open, and
            // the queue is released last, after `done` has finished.
            purchase->isOnScreen = false;
            if (done) done();
            releaseQueue();
        };
        if (GachaMainView* view = State().gachaMainView) {
            view->Show(viewData, showResult, bonus, onHide);
        } else {
            // Without a view the presentation counts as closed at once. Otherwise `done` would
            // never run and the queue would stay held.
            onHide();
        }
    });
}

/// Whether that video was the last one owed.
bool CountVideo(BonusPurchase& purchase, int totalAdCount) {
    // The first video starts from the full price: at 3 videos the count goes 2, 1, 0.
    purchase.remainAdCount = purchase.remainAdCount.value_or(totalAdCount) - 1;
    if (*purchase.remainAdCount > 0 && purchase.isOnScreen) {
        State().gachaMainView->UpdateBonusView(*purchase.remainAdCount, totalAdCount);
    }
    // Compares with 0 exactly, so a video that ends after the last one owed takes the count to -1
    // and does not deliver the ally again.
    return *purchase.remainAdCount == 0;
}

}  // namespace

void GachaManager::Init() {
    // A reference to the shared slot, so the loaded view is stored there. If loading fails the
    // slot stays empty, and Init can be tried again.
    Ref<GachaMainView>& view = State().gachaMainView;
    if (view) {
        LOG.Error("이미 뷰가 생성되어있습니다.");
        return;
    }
    view = ObjectUtil::LoadAndInstantiate<GachaMainView>(VIEW_PATH, nullptr);
    if (!view) {
        LOG.Error("경로(Gacha/GachaMainView)가 유효하지 않습니다.");
        return;
    }
    view->Init(&BuyAlly);
}

Event<>& GachaManager::OnStartGacha() {
    return State().onStartGacha;
}

Event<>& GachaManager::OnEndGacha() {
    return State().onEndGacha;
}

// Draws, grants, queues the screen and counts the eggs, in that order. True means that the
// presentation was reserved, not that it has been seen.
bool GachaManager::TryGacha(const std::vector<int>& eggIds, int mainEggId, bool isAutoSave,
                            std::function<void()> done) {
    OnStartGacha().Raise();
    // An unknown egg ends the attempt here, before anything has been granted.
    const auto results = TryGetGachaResult(eggIds);
    if (!results) {
        OnEndGacha().Raise();
        return false;
    }
    GachaViewData viewData;
    viewData.EggId = mainEggId;
    if (isAutoSave) {
        for (IGachaResultData& result : *results) Grant(result, viewData);
    }

    const auto* mainEgg = DataBase::Get<GachaEggData>(mainEggId);
    if (!mainEgg) {
        LogError("[GachaManager - TryGacha] 해당 아이디의 알을 찾을 수 없습니다. eggId : {0}", mainEggId);
        OnEndGacha().Raise();
        return false;
    }
    // The end event comes before `done`, and both wait for the screen to close. The failing paths
    // raise the event themselves, as they never get here.
    Present(viewData, true, DrawBonus(mainEgg->gacha_info_group), [done = std::move(done)] {
        OnEndGacha().Raise();
        if (done) done();
    });
    CountEggs(eggIds);
    return true;
}

// Raises neither the start nor the end event and counts no eggs, since nothing is drawn. The ally
// is checked before anything is granted, and the screen gets an empty bonus, so a bought ally
// brings no further offer.
bool GachaManager::TryAcquireCertainAlly(int allyId, int amount, int eggId, bool isAutoSave,
                                         std::function<void()> done) {
    if (!AllyData::TryGetData(allyId)) {
        LogError("Ally Id에 대한 정보가 데이터에 존재하지 않습니다. allyId : {0}", allyId);
        return false;
    }
    if (isAutoSave) AllyManagementManager::TryAddAllyExp(allyId, amount, true);
    GachaViewData viewData;
    viewData.EggId = eggId;
    viewData.AddAllyResultData({EGachaResultType::Ally, allyId, amount});
    Present(viewData, false, {}, done);
    return true;
}

// Draws from each bundle of each egg: two eggs with three bundles give up to 6 results. A bundle
// that yields nothing is skipped, whereas an unknown egg or group discards the whole list. An
// empty input gives an empty list, not none.
std::optional<std::vector<GachaResultData>> GachaManager::TryGetGachaResult(const std::vector<int>& eggIds) {
    std::vector<GachaResultData> results;
    for (const int eggId : eggIds) {
        const auto* egg = DataBase::Get<GachaEggData>(eggId);
        if (!egg) {
            LogError("[GachaManager - TryGetGachaResult] 해당 아이디의 알을 찾을 수 없습니다. eggId : {0}", eggId);
            return std::nullopt;
        }
        const auto* bundles = GachaRewardData::GetBundleSetWithGroup(egg->gacha_info_group);
        if (!bundles) {
            LogError("[GachaManager - TryGetGachaResult] 해당 그룹의 번들을 찾을 수 없습니다. group : {0}",
                     egg->gacha_info_group);
            return std::nullopt;
        }
        for (const auto& [id, bundle] : *bundles) {
            if (const auto result = DrawFromBundle(eggId, bundle)) results.push_back(*result);
        }
    }
    return results;
}

std::optional<GachaResultData> GachaManager::TryGetGachaBonusResult(const GachaBonusRewardData* row) {
    if (!row) {
        LogError("[GachaManager - TryGetGachaBonusResult] GachaBonusRewardData가 null입니다.");
        return std::nullopt;
    }
    const int allyId = GachaBonusRewardData::GetRandomAllyIdInBonusDatas(row);
    return GachaResultData(EGachaResultType::Ally, allyId, DrawAmount(row->reward_count_min, row->reward_count_max));
}

void GachaManager::BuyAlly(ECurrencyType type, int amount, IGachaResultData& data, std::function<void()> onSuccess) {
    const std::shared_ptr<BonusPurchase> purchase = State().purchase;
    // There is nothing to pay for before the first presentation, or once the current one has
    // closed.
    if (!purchase || !purchase->isOnScreen) return;
    // The ally is copied because a video ends after this call, when `data` may no longer exist.
    // The purchase pointer is kept for the same reason.
    TrySpendCurrency(type, amount, [=, ally = data](bool isPaid) {
        // Gems pay the whole price at once; videos go on only when the last one owed has been
        // counted.
        if (!isPaid || (type == ECurrencyType::Ads && !CountVideo(*purchase, amount))) return;
        // If the screen was closed during the video, the view is left alone, but the ally that was
        // paid for is still granted below.
        if (purchase->isOnScreen) {
            if (onSuccess) onSuccess();
            State().gachaMainView->Hide();
        }
        TryAcquireCertainAlly(ally.RewardId(), ally.RewardAmount(), NO_EGG, true, {});
    });
}

// Answers through `done`. Gems, refusals and unknown types answer before this returns, a video
// from its own callback. For videos `amount` is not used here; CountVideo keeps track of it.
void GachaManager::TrySpendCurrency(ECurrencyType type, int amount, std::function<void(bool)> done) {
    if (type == ECurrencyType::Ads) {
        if (!AdsHelper::RewardedVideo::IsAdReady()) {
            SimpleToastMessage::Show("There are no ads available to watch.");
            done(false);
            return;
        }
        constexpr auto PLACEMENT = ERewardedPlacement::GachaBonus;
        AdsHelper::RewardedVideo::Show(PLACEMENT, [done = std::move(done)](bool isEarned) {
            done(isEarned);
            if (isEarned) AnalyticsHelper::SendADExtensionRVEvent(UserData::Level(), EnumName(PLACEMENT));
        });
    } else if (type == ECurrencyType::Gem) {
        // The balance is checked before the deduction, so too few gems leave it untouched.
        const bool canPay = CurrencyManager::GetCurrencyAmount(type) >= amount;
        if (canPay) {
            CurrencyManager::AddCurrencyAmount(type, -amount);
        } else {
            SimpleToastMessage::Show("Not Enough Resources");
        }
        done(canPay);
    } else {
        LogError("[GachaManager - TrySpendCurrency] 대응되어 있지 않은 타입입니다. Type : {0}", type);
        done(false);
    }
}

}  // namespace Tarnwick
