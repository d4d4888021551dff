/*
 * Gathers figures from levels, abilities, allies, currencies, eggs and playtime, and passes them
 * to `AnalyticsHelper` as long positional argument lists. It keeps no state and changes none of
 * what it reads; each figure is taken as it stands at the moment of the call. `SendLevelUp` runs
 * the five level-up reports and then a funnel step, while the other two entry points send their
 * own events. `Strength` and `SendAllies` build argument lists that several events share, so a
 * change in either reaches all of those.
 */
#include "session/player_reports.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "app/analytics/analytics_helper.h"
#include "data/kinds/ability_type.h"
#include "data/kinds/talent_type.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/allies/ally_slot_inst.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/playtime_data.h"
#include "session/progress/user_data.h"

namespace Tarnwick::PlayerReports {

using namespace Engine;

namespace {

// An event has room for only so many parameters, so the allies are reported in two lots.
constexpr std::array FIRST_ALLIES{101, 102, 103, 201, 202, 203, 301, 302};
// The lists hold eight and seven ids without overlap. Their length fixes the number of arguments,
// so another id also needs send functions that take one more figure.
constexpr std::array SECOND_ALLIES{303, 401, 402, 403, 501, 502, 503};

int Total(EGlobalEventType type) {
    return EventCollector::GetEventCount(type);
}

// The parameter may be an enum or a plain id; it is looked up by its number, so its meaning
// depends on the event type.
int Total(EGlobalEventType type, auto param) {
    return EventCollector::GetEventCountWithParam(type, static_cast<int>(param));
}

/// The player's level and tier, then the levels of the seven normal abilities.
auto Strength() {
    using enum EAbilityType;
    const auto level = [](EAbilityType type) { return AbilityDataModel::GetLevel(EAbilityCategory::Normal, type); };
    // The order is that of the arguments in both events that unpack this tuple. Moving an entry
    // would file figures under the wrong names in each.
    return std::tuple(UserData::Level(), TierDataModel::GetCurrTierLevel(), level(Power), level(Capacity), level(Speed),
                      level(HP), level(Critical_Chance), level(Attack_Speed), level(Attack_Count));
}

/// Sends the player's level and one figure of each ally: 0 for one not collected, -1 for an unknown id.
template <std::size_t N>
void SendAllies(auto send, const std::array<int, N>& ids, int (IAllyInst::*figure)() const) {
    // `figure` is a pointer to a member function, so the same code reads either level or
    // experience.
    const auto read = [figure](int id) {
        const IAllyInst* ally = AllyManagementManager::GetAlly(id);
        if (!ally) {
            Log::Error(Text::Format("{0} allyId {1}가 존재하지 않습니다.", "SendLevelUpAllyStatus", id));
            // Returning a figure keeps the argument count right, and the other allies are still
            // sent.
            return -1;
        }
        return ally->IsCollected() ? (ally->*figure)() : 0;
    };
    // Spreads the ids into one call. At level 12 the first list becomes `send(12, read(101), ...,
    // read(302))`, nine arguments in all.
    std::apply([&](auto... id) { send(UserData::Level(), read(id)...); }, ids);
}

int CountAllies(EAllyRarityType rarity) {
    return AllyManagementManager::GetAmountOfAllyByRarity(rarity);
}

void SendLevelUpStatus() {
    // Read once, so that both events below carry the same playtime.
    const int playtime = PlaytimeData::GetPlaytime();
    // Playtime follows the nine strength figures as the tenth argument.
    std::apply([&](auto... figures) { AnalyticsHelper::SendLevelUpStatusEvent(figures..., playtime); }, Strength());

    constexpr auto TALENTS = EGlobalEventType::Open_SpecificGradeTalent;
    AnalyticsHelper::SendLevelUpTalentEvent(UserData::Level(), Total(TALENTS, ETalentGrade::Normal),
                                            Total(TALENTS, ETalentGrade::Special), TierDataModel::GetCurrTierLevel(),
                                            playtime);
}

// Four events: the levels in two lots, then the experience in two lots. The `GetStatus` pair is
// the one that carries experience.
void SendLevelUpAllyStatus() {
    SendAllies(&AnalyticsHelper::SendLevelUpAllyLvStatus1, FIRST_ALLIES, &IAllyInst::Level);
    SendAllies(&AnalyticsHelper::SendLevelUpAllyLvStatus2, SECOND_ALLIES, &IAllyInst::Level);
    SendAllies(&AnalyticsHelper::SendLevelUpAllyGetStatus, FIRST_ALLIES, &IAllyInst::Exp);
    SendAllies(&AnalyticsHelper::SendLevelUpAllyGetStatus2, SECOND_ALLIES, &IAllyInst::Exp);
}

void SendLevelUpSpendStatus() {
    using enum EGlobalEventType;
    using Method = EGettingCurrencyMethod;
    using Use = ECurrencySpendType;
    // A total without a second argument is for the whole event, one with it only for that method
    // or use.
    AnalyticsHelper::SendLevelUpSpendStatus(UserData::Level(), Total(GetMeat), Total(GetAmber), Total(GetJem),
                                            Total(GetMeat, Method::RV), Total(GetAmber, Method::RV),
                                            Total(GetJem, Method::RV), Total(GetJem, Method::KillingEnemy));
    AnalyticsHelper::SendLvUpSpendTypeStatus(UserData::Level(), Total(SpendMeat), Total(SpendMeat, Use::Upgrade),
                                             Total(SpendMeat, Use::UpgradeAlly), Total(SpendAmber),
                                             Total(SpendAmber, Use::Upgrade),
                                             Total(SpendAmber, Use::SpecialAbilityUpgrade), Total(SpendJem));
}

void SendLevelUpEggStatus() {
    const auto opened = [](int eggId) { return Total(EGlobalEventType::Open_SpecificEgg, eggId); };
    // The dashboards have always had egg 7 under "sapphire" and egg 8 under "emerald".
    AnalyticsHelper::SendLevelUpEggStatus(UserData::Level(), opened(1), opened(2), opened(3), opened(7), opened(8));
}

void SendLevelUpAllyLvStatus() {
    int openedSlots = 0;
    int equippedSlots = 0;
    for (const auto& slot : AllyManagementManager::GetSlotList()) {
        // Open and equipped slots are counted independently. Five slots with two locked and one
        // equipped give 3 and 1.
        openedSlots += slot->IsLocked() ? 0 : 1;
        equippedSlots += slot->IsEquipped() ? 1 : 0;
    }
    AnalyticsHelper::SendLevelUpAllyStatusEvent(UserData::Level(), openedSlots, equippedSlots,
                                                AllyManagementManager::CountOfCollectedAlly(),
                                                CountAllies(EAllyRarityType::Rare), CountAllies(EAllyRarityType::Epic),
                                                CountAllies(EAllyRarityType::Legendary));
}

}  // namespace

// Unlike the level-up reports, this one also sends the experience and the two day counts.
void SendProgressionStat() {
    AnalyticsHelper::SendProgressionStat(UserData::Level(), UserData::Exp(), PlaytimeData::GetPlaytime(),
                                         PlaytimeData::GetCalendarDayFromInstall(), PlaytimeData::GetPlayDay());
}

// Call it after the new level has been stored. Each report reads `UserData::Level()` for itself,
// so an earlier call would file everything under the old level.
void SendLevelUp() {
    SendLevelUpStatus();
    SendLevelUpAllyStatus();
    SendLevelUpSpendStatus();
    SendLevelUpEggStatus();
    SendLevelUpAllyLvStatus();

    constexpr int FUNNEL_STEP_OF_LEVEL_ZERO = 100;
    // Level 7 goes out as funnel step 107.
    AnalyticsHelper::SendFunnel(
        static_cast<AnalyticsHelper::EFunnelStep>(FUNNEL_STEP_OF_LEVEL_ZERO + UserData::Level()), true);
}

// Does not check that the kill is the first; the caller must. The figures are split over two
// events, both led by the enemy's name.
void SendFirstChampionKill(const std::string& enemyName) {
    std::apply([&](auto... figures) { AnalyticsHelper::SendFirstKillChampionEvent_Status(enemyName, figures...); },
               Strength());
    AnalyticsHelper::SendFirstKillChampionEvent_Ally(
        enemyName, UserData::Level(), PlaytimeData::GetPlaytime(), AllyManagementManager::CountOfCollectedAlly(),
        CountAllies(EAllyRarityType::Rare), CountAllies(EAllyRarityType::Epic), CountAllies(EAllyRarityType::Legendary),
        PlaytimeData::GetPlayDay());
}

}  // namespace Tarnwick::PlayerReports
