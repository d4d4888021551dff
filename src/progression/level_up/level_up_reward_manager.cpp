/*
 * Pays out the rewards of a level, one kind after another, in a single coroutine that waits for
 * each panel or presentation to close. ClaimReward sums the table's rows and starts that
 * coroutine. Currencies take a detour: they wait in the shared State while the view is up, and the
 * view calls Claim_Currency to grant them, plain or multiplied after a rewarded video. The
 * caller's callback comes last, after every kind has been handled.
 */
#include "progression/level_up/level_up_reward_manager.h"

#include <optional>
#include <vector>

#include "app/ads/ads_helper.h"
#include "app/app.h"
#include "data/records/level_records.h"
#include "data/records/remote_config.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "foundation/routines/coroutine_waiter.h"
#include "progression/level_up/level_up_reward_view.h"
#include "rewards/gacha/gacha_manager.h"
#include "session/economy/currency_manager.h"
#include "ui/counters/amber_hud.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/meat_hud.h"
#include "world/treasure/treasure_box_manager.h"

namespace Tarnwick {

namespace {

using namespace Quillane;
using ERewardKind = LevelUp::Reward::ERewardType;

/// The summed amounts by id, and those by kind; both in the order of the table.
using RewardSet = LevelUpRewardView::RewardSet;
using RewardSetSet = Engine::OrderedMap<ERewardKind, RewardSet>;

constexpr LogClassPrinter LOG("LevelUpRewardManager", "13af32");
constexpr int NO_EGG = -1;

struct State {
    Engine::Ref<LevelUpRewardView> view;
    // Read from the remote config once and then kept, so a value fetched later does not change it.
    std::optional<int> multiplierByRV;
    /// The currencies on the panel, until they are granted.
    std::optional<RewardSet> currRewardSet;
    Engine::RoutineHandle coClaim;
};

State& GetState() {
    return Engine::Global<State>();
}

void Init() {
    State& state = GetState();
    if (!state.multiplierByRV) state.multiplierByRV = StringExtension::RemoteConfigToInt(RemoteConfig::LVUP_RW_MUT);
    // A view that failed to load is tried again at the next claim.
    if (state.view) return;

    const std::string path = std::string(LevelUpRewardManager::LEVEL_UP_RESOURCE_PATH) + "LevelUpRewardView";
    state.view = ObjectUtil::LoadAndInstantiate<LevelUpRewardView>(path, nullptr);
    if (state.view) {
        state.view->Init(LevelUpRewardManager::Claim_Currency);
    } else {
        LOG.Error("View를 생성하지 못했습니다. (경로 : {0})", path);
    }
}

/// Empty for a level without rewards, and for one with a faulty row.
RewardSetSet SumRewards(int level) {
    const auto* rows = LevelUpRewardData::GetRewards(level);
    if (!rows) {
        LOG.Warning("해당 레벨에 리워드 데이터가 없습니다. level : {0}", level);
        return {};
    }
    RewardSetSet sums;
    for (const LevelUpRewardData* row : *rows) {
        const auto kind = Engine::EnumFromNumber<ERewardKind>(row->reward_type);
        if (!kind) {
            LOG.Error("존재하지 않는 리워드 타입 접근입니다.");
            return {};
        }
        // A new id starts at 0, so rows of 100 and 50 for one id make 150. The addition stops at
        // the limit of int instead of wrapping round.
        int& sum = sums[*kind][row->reward_id];
        sum = Engine::Math::SaturatingAdd(sum, row->amount);
    }
    return sums;
}

/// Grants the waiting currencies, once.
void _Claim_Currency(int factor) {
    // Emptied before anything is paid, so a second call finds nothing and cannot grant twice.
    const auto currencies = std::exchange(GetState().currRewardSet, std::nullopt);
    if (!currencies) return;
    MeatHUD::SetSpreadMiddlePosAll();
    AmberHUD::SetSpreadMiddlePos();
    GemHUD::SetSpreadMiddlePos();
    for (const auto& [id, amount] : *currencies) {
        // An id that matches no currency is passed over, and the others are still paid.
        if (const auto currency = Engine::EnumFromNumber<ECurrencyType>(id)) {
            // Multiplied as double, since 3 times 1000000000 is past the range of int.
            CurrencyManager::AddCurrencyAmount(*currency,
                                               Engine::Math::TruncateToInt(static_cast<double>(factor) * amount));
        }
    }
}

// Needs Init to have set the multiplier. The wait ends when the view reports itself hidden, not
// when the currencies are granted.
Engine::Routine Co_ClaimCurrencies(RewardSet currencies) {
    State& state = GetState();
    // Stored before the view is shown, because Claim_Currency refuses to act while this is empty.
    state.currRewardSet = currencies;
    if (!state.view) {
        // Without a panel nobody could press claim, so the plain amount is granted at once.
        _Claim_Currency(1);
        co_return;
    }
    const CoroutineWaiter hidden;
    state.view->Show(currencies, *state.multiplierByRV, [hidden] { hidden.Signal(); });
    co_await hidden.Wait();
}

Engine::Routine Co_ClaimEggs(RewardSet eggs) {
    std::vector<int> eggIds;
    // Each egg gets its own entry: two of id 5 and one of id 8 give 5, 5, 8. A negative count adds
    // none, where a plain conversion to a size would ask for a huge number.
    for (const auto& [id, count] : eggs) eggIds.insert(eggIds.end(), std::max(count, 0), id);
    if (eggIds.empty()) {
        LOG.Error("알 id가 없습니다.");
        co_return;
    }
    const CoroutineWaiter closed;
    // Waits only for a gacha that was accepted. The waiter is captured by copy, so its copies have
    // to share one signal.
    if (GachaManager::TryGacha(eggIds, eggIds.front(), true, [closed] { closed.Signal(); })) co_await closed.Wait();
}

Engine::Routine Co_ClaimAllyCards(RewardSet cards) {
    // All are granted now; their presentations queue up.
    std::vector<CoroutineWaiter> presentations;
    for (const auto& [allyID, amount] : cards) {
        // One waiter for each ally, kept only if the grant was accepted; a refused one is not
        // waited for.
        const CoroutineWaiter closed;
        if (GachaManager::TryAcquireCertainAlly(allyID, amount, NO_EGG, true, [closed] { closed.Signal(); })) {
            presentations.push_back(closed);
        }
    }
    for (const CoroutineWaiter& closed : presentations) co_await closed.Wait();
}

// Takes its arguments by value, because ClaimReward returns while this is still suspended and its
// own temporaries are gone by then.
Engine::Routine Co_Claim(int level, RewardSetSet rewardSetSet, std::function<void()> done) {
    for (const auto& [kind, rewards] : rewardSetSet) {
        switch (kind) {
            case ERewardKind::GameCurrency: co_await Co_ClaimCurrencies(rewards); break;
            case ERewardKind::Egg: co_await Co_ClaimEggs(rewards); break;
            case ERewardKind::AllyCard: co_await Co_ClaimAllyCards(rewards); break;
            // Only the level matters here: several treasure rows still make one call, and their
            // ids and amounts are not used.
            case ERewardKind::Treasure:
                TreasureBoxManager::RegenTreasureBox(EConditionType::LevelUp, Engine::Math::ZERO, level);
                break;
            case ERewardKind::Zone:  // The session opens it, with its camera tour.
            case ERewardKind::Unknown: break;
        }
    }
    // Reached at once when the set is empty, so a level without rewards still tells its caller.
    if (done) done();
}

}  // namespace

void LevelUpRewardManager::ClaimReward(int level, std::function<void()> done) {
    // Has to come first, as the coroutine reads the multiplier and the view from the State.
    Init();
    App::SwapCoroutine(GetState().coClaim, Co_Claim(level, SumRewards(level), std::move(done)));
}

// Called back by the view. The callback's argument says whether the currencies were granted.
void LevelUpRewardManager::Claim_Currency(bool isPlayRV, std::function<void(bool)> done) {
    if (!GetState().currRewardSet) return LOG.Error("error");
    if (!isPlayRV) {
        _Claim_Currency(1);
        return done(true);
    }
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::LevelUpRewardRV, [done = std::move(done)](bool isEarned) {
        // With a multiplier of 3, a waiting 100 becomes 300. If the video earned nothing, the 100
        // stays waiting and a later call without a video can still grant it.
        if (isEarned) _Claim_Currency(*GetState().multiplierByRV);
        done(isEarned);
    });
}

}  // namespace Tarnwick
