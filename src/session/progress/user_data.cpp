/*
 * Holds the player's level, experience and carried currencies for the session, and announces
 * changes to them. The static methods work on one global Progress object. Experience written
 * through SetExp may raise the level, which raises the level event before the experience event.
 * Cargo writes go through StoreCargo, which also counts what was collected, and ConvertResource
 * moves the cargo into the player's currencies. Init has to come before levels are used, because
 * it builds the experience curves.
 */
#include "session/progress/user_data.h"

#include <limits>
#include <optional>

#include "data/records/remote_config.h"
#include "data/settings/build_setting.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "rewards/buffs/reward_buff.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "session/progress/user_save_data.h"
#include "ui/counters/amber_hud.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/meat_hud.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("UserData", "#40a0e0");

struct Progress {
    Event<const ISubCargo&> onChangedCargo;
    Event<int> onChangedExp;
    Event<int> onChangedLevelEvent;
    Query<float, EStatType> onGetStat;

    // The lambda holds this object's address, so a Progress must not be copied or moved. The
    // events are declared above the cargo so that they exist before it and outlive it.
    Cargo cargo{[this](const ISubCargo& subCargo) { onChangedCargo.Raise(subCargo); }, &UserData::GetCargoCapacity};
    LevelData levelData;
    // Both values are looked up on first use and then kept, so a later change of the configured
    // group has no effect in this session.
    std::optional<int> levelExpGroup;
    std::optional<int> maxLevel;

    /// Set while a write of experience announces its level: what listeners have earned meanwhile.
    std::optional<int> deferredExp;
    bool isMeatLimitSuspended = false;
    bool isInitialized = false;
    bool isRemovingAllDatas = false;
};

Progress& State() {
    return Global<Progress>();
}

float StatOrOne(EStatType type) {
    // One is neutral as a factor, so an unanswered query leaves the product unchanged.
    return State().onGetStat.Raise(type).value_or(1.0f);
}

int MaxLevel() {
    std::optional<int>& maxLevel = State().maxLevel;
    if (!maxLevel) maxLevel = LevelDataModel::GetMaxLevel(UserData::LevelExpGroup());
    return *maxLevel;
}

int RequiredExp(int level) {
    return LevelDataModel::GetRequireExp(UserData::LevelExpGroup(), level);
}

/// Leaves the level whose requirement has been met, and returns the experience that its listeners earned.
int GainLevel() {
    Progress& state = State();
    LevelData& data = state.levelData;
    // Taken first, while MaxExp is still the requirement of the level being left.
    const int surplus = data.CurrExp - data.MaxExp;

    // From here on, SetExp collects what listeners earn instead of writing it.
    state.deferredExp = 0;
    try {
        UserData::SetLevel(data.CurrLevel + 1);
    } catch (...) {
        // Swallowing the exception lets the code below finish the level and end the deferral;
        // otherwise later experience writes would go on being deferred.
        Log::CurrentException("UserData::OnChangedLevelEvent");
    }

    // With 130 gathered of 100, the surplus is 30. If the next level needs 150, all 30 are kept;
    // if it needs 20, 19 are kept, so one call never gains two levels.
    data.MaxExp = RequiredExp(data.CurrLevel);
    // A full bar in a save would turn into a level as it loads, and that level's rewards would be lost.
    data.CurrExp = data.CurrLevel == MaxLevel() ? data.MaxExp : Math::Clamp(surplus, 0, data.MaxExp - 1);
    // The exchange ends the deferral as it hands over the sum, so the caller can write experience
    // normally again.
    return *std::exchange(state.deferredExp, std::nullopt);
}

void StoreCargo(ECurrencyType type, int amount) {
    // Worked out before the write replaces the old amount. Going from 10 to 25 counts 15 as
    // collected; a drop counts nothing.
    const int increase = amount - State().cargo.GetAmount(type);
    State().cargo.SetAmount(type, amount);
    if (increase > 0) EventCollector::AddEventCount(EGlobalEventType::Collect, increase, static_cast<int>(type));
}

void Deposit(ECurrencyType type, int amount) {
    // Read before the cargo is cleared. The event counts what was carried, while the currency
    // grows by the amount passed in, which may include a bonus.
    const int carried = State().cargo.GetAmount(type);
    CurrencyManager::AddCurrencyAmount(type, amount);
    EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(type, false), carried,
                                  static_cast<int>(EGettingCurrencyMethod::KillingEnemy));
    UserData::ClearCargo(type);
}

}  // namespace

Event<const ISubCargo&>& UserData::OnChangedCargo() {
    return State().onChangedCargo;
}

Event<int>& UserData::OnChangedExp() {
    return State().onChangedExp;
}

Event<int>& UserData::OnChangedLevelEvent() {
    return State().onChangedLevelEvent;
}

Query<float, EStatType>& UserData::OnGetStat() {
    return State().onGetStat;
}

void UserData::Init() {
    if (IsInitialized()) return;
    LevelDataModel::Init();
    RewardBuffManager::RegisterOnChangeBuffCallBack(&OnChangeActivateBuff);
    State().isInitialized = true;
}

bool UserData::IsInitialized() {
    return State().isInitialized;
}

void UserData::Release() {
    RewardBuffManager::UnregisterOnChangeBuffCallBack(&OnChangeActivateBuff);
}

void UserData::Load() {
    UserSaveData data;
    const bool isLoaded = data.TryLoad();

    // The dinosaur's capacity is not known yet, so the meat is taken as saved.
    StoreCargo(ECurrencyType::Meat, data.Meat_Absorbed);
    SetAmberAbsorbed(data.Amber_Absorbed);
    SetGemAbsorbed(data.Gem_Absorbed);
    // The level goes before the experience, because SetExp measures against the requirement of the
    // current level.
    SetLevel(data.CurrLevel);
    SetExp(data.CurrExp);
    Log::Info(isLoaded ? "[UserData] - [Load] : 로드를 성공했습니다." : "[UserData] - [Load] : 로드를 실패했습니다.");
}

void UserData::Save() {
    UserSaveData{MeatAbsorbed(), AmberAbsorbed(), GemAbsorbed(), Level(), Exp()}.Save();
    Log::Info("[UserData] - [Save] : 세이브를 성공했습니다.");
}

void UserData::Reset() {
    // At the last level SetExp ignores its argument, so the level has to drop before the
    // experience can be set to 0.
    SetLevel(1);
    SetExp(0);
    SetMeatAbsorbed(0);
    SetAmberAbsorbed(0);
    SetGemAbsorbed(0);
}

int UserData::Level() {
    return State().levelData.CurrLevel;
}

void UserData::SetLevel(int level) {
    State().levelData.CurrLevel = std::min(level, MaxLevel());
    // Raised on every call, even if the level stays the same.
    OnChangedLevelEvent().Raise(Level());
}

int UserData::Exp() {
    return State().levelData.CurrExp;
}

void UserData::SetExp(int exp) {
    LevelData& data = State().levelData;
    // A listener of the level event is writing. CurrExp still holds the old total, so only the
    // difference is noted: AddExp(20) at 130 arrives as 150 and defers 20.
    if (std::optional<int>& deferred = State().deferredExp) {
        *deferred = Math::SaturatingAdd(*deferred, Math::SaturatingAdd(exp, -data.CurrExp));
        return;
    }

    int earnedMeanwhile = 0;
    if (Level() == MaxLevel()) {
        // The last level has nothing left to reach, so the bar is shown full whatever was passed
        // in.
        data.MaxExp = data.CurrExp;
        data.Percent = 1.0f;
    } else {
        data.MaxExp = RequiredExp(Level());
        data.CurrExp = exp;
        if (exp >= data.MaxExp) earnedMeanwhile = GainLevel();
        data.Percent = Math::Clamp01(static_cast<float>(data.CurrExp) / static_cast<float>(data.MaxExp));
    }
    OnChangedExp().Raise(data.CurrExp);
    // Added after listeners have heard of the first change; this runs SetExp again and may gain a
    // further level.
    if (earnedMeanwhile != 0) AddExp(earnedMeanwhile);
}

void UserData::AddExp(int gain) {
    SetExp(Math::SaturatingAdd(Exp(), gain));
}

LevelData UserData::GetLevelData() {
    return State().levelData;
}

int UserData::LevelExpGroup() {
    std::optional<int>& group = State().levelExpGroup;
    if (!group) group = StringExtension::RemoteConfigToInt(RemoteConfig::LEVEL_EXP_GROUP);
    return *group;
}

int UserData::MeatAbsorbed() {
    return State().cargo.GetAmount(ECurrencyType::Meat);
}

int UserData::AmberAbsorbed() {
    return State().cargo.GetAmount(ECurrencyType::Amber);
}

int UserData::GemAbsorbed() {
    return State().cargo.GetAmount(ECurrencyType::Gem);
}

void UserData::SetMeatAbsorbed(int amount) {
    // While the limit is suspended, the load may exceed the capacity.
    if (!State().isMeatLimitSuspended) amount = std::min(amount, GetCargoCapacity(ECurrencyType::Meat));
    StoreCargo(ECurrencyType::Meat, amount);
}

void UserData::SetAmberAbsorbed(int amount) {
    StoreCargo(ECurrencyType::Amber, amount);
}

void UserData::SetGemAbsorbed(int amount) {
    StoreCargo(ECurrencyType::Gem, amount);
}

int UserData::GetCargoCapacity(ECurrencyType type) {
    switch (type) {
        case ECurrencyType::Meat:
            // A stat of 100 with a buff of 1.5 gives 150; fractions are dropped.
            return Math::FloorToInt(StatOrOne(EStatType::Capacity) *
                                    RewardBuffManager::GetBuffValue(ERewardBuffType::CargoCapacity));
        // Amber and gems have no practical limit.
        case ECurrencyType::Amber:
        case ECurrencyType::Gem: return std::numeric_limits<int>::max();
        default: LOG.Error("{0}에 대응되는 최대 보관 개수가 정해지지 않았습니다.", type); return 0;
    }
}

bool UserData::CheckAbsorbable(ECurrencyType type) {
    const ISubCargo* subCargo = State().cargo.GetSubCargo(type);
    if (!subCargo) LOG.Error("{0} cannot be carried.", type);
    return subCargo && !subCargo->IsFull();
}

void UserData::ClearCargo(ECurrencyType type) {
    State().cargo.ClearCargo(type);
}

void UserData::ConvertResource() {
    MeatHUD::SetSpreadMiddlePosAll();
    MeatHUD::EnableUseAbsorbFxAll(true);
    // Rounded up in the player's favor: 10 meat at a factor of 1.25 is 12.5 and adds 13.
    Deposit(ECurrencyType::Meat,
            Math::CeilToInt(static_cast<float>(MeatAbsorbed()) * StatOrOne(EStatType::Meat_Acquisition_Up)));

    AmberHUD::SetSpreadMiddlePos();
    AmberHUD::EnableUseAbsorbFx(true);
    Deposit(ECurrencyType::Amber, AmberAbsorbed());

    GemHUD::SetSpreadMiddlePos();
    GemHUD::EnableUseAbsorbFx(true);
    Deposit(ECurrencyType::Gem, GemAbsorbed());
}

void UserData::SuspendMeatLimit() {
    State().isMeatLimitSuspended = true;
}

void UserData::ResumeMeatLimit() {
    State().isMeatLimitSuspended = false;
    // Writing the amount back with the limit active clips it: 120 carried at a capacity of 100
    // becomes 100.
    SetMeatAbsorbed(MeatAbsorbed());
}

void UserData::OnChangeActivateBuff(const IRewardBuff& buff) {
    if (buff.BuffType() == ERewardBuffType::CargoCapacity) OnRefreshMeatCargo();
}

void UserData::OnChangeAbility() {
    OnRefreshMeatCargo();
}

void UserData::OnRefreshMeatCargo() {
    // The amount has not changed, but the capacity derived from stats and buffs may have, so
    // listeners are told to read both again. Cargo always has an entry for meat, so the pointer is
    // not null.
    OnChangedCargo().Raise(*State().cargo.GetSubCargo(ECurrencyType::Meat));
}

void UserData::Cheat_LevelUp() {
    // Adding the full requirement is enough from any point in the level; 30 of 100 becomes 130,
    // and 30 is the surplus.
    AddExp(RequiredExp(Level()));
}

bool UserData::IsRemovingAllDatas() {
    // The flag can be set in any build but takes effect only in a development one.
    return BuildSetting::IS_DEV() && State().isRemovingAllDatas;
}

void UserData::SetIsRemovingAllDatas(bool value) {
    State().isRemovingAllDatas = value;
}

}  // namespace Tarnwick
