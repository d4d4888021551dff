/*
 * Holds a character's stats by type, each with a static base value to which AddStat and RemoveStat
 * apply contributions under a hash. Init enters the common table and then lets OnInit add more,
 * which the player uses for a table of its own. Access by type passes CheckHolds first, and a
 * reader that is refused returns MISSING.
 */
#include "characters/stats/character_stat.h"

#include <algorithm>

#include "characters/stats/stat_helpers.h"
#include "characters/stats/stat_log.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

namespace {

constexpr StatInitData _commonStatTypes[] = {
    {EStatType::Damage, EStatUnit::Value, CharacterStat::DEFAULT_STAT_INT_VALUE},
    {EStatType::Range, EStatUnit::Value, 2.5f},
    {EStatType::Move_Speed, EStatUnit::Value, CharacterStat::DEFAULT_STAT_INT_VALUE},
    {EStatType::MaxHP, EStatUnit::Value, CharacterStat::DEFAULT_STAT_INT_VALUE},
    {EStatType::Critical_Chance, EStatUnit::Percent, CharacterStat::DEFAULT_STAT_PERCENT_VALUE},
    {EStatType::Critical_Damage, EStatUnit::Percent, CharacterStat::DEFAULT_STAT_PERCENT_VALUE},
    {EStatType::Attack_Speed, EStatUnit::Value, CharacterStat::DEFAULT_STAT_INT_VALUE},
    {EStatType::HP_Regen, EStatUnit::Value, CharacterStat::DEFAULT_STAT_INT_VALUE},
    {EStatType::Damage_Reduction, EStatUnit::Percent, 0.0f},
};

// Some of these types are in the common table too, and Attack_Speed even changes its unit there
// from Value to Percent. The others, such as Capacity, exist only through this table.
constexpr StatInitData _playerStatTypes[] = {
    {EStatType::Damage, EStatUnit::Value, 3.0f},
    {EStatType::Move_Speed, EStatUnit::Value, 8.0f},
    {EStatType::MaxHP, EStatUnit::Value, 10.0f},
    {EStatType::Critical_Chance, EStatUnit::Percent, 0.15f},
    {EStatType::Critical_Damage, EStatUnit::Percent, 1.5f},
    {EStatType::Attack_Speed, EStatUnit::Percent, 1.0f},
    {EStatType::HP_Regen, EStatUnit::Value, 1.0f},
    {EStatType::Capacity, EStatUnit::Value, 5.0f},
    {EStatType::Attack_Count, EStatUnit::Value, 1.0f},
    {EStatType::Meat_Acquisition_Up, EStatUnit::Percent, 1.0f},
    {EStatType::Exp_Up, EStatUnit::Percent, 1.0f},
    {EStatType::Gun_Damage, EStatUnit::Value, 2.0f},
    {EStatType::Gun_Speed, EStatUnit::Percent, 1.0f},
};

/// All three readers report under this name.
constexpr std::string_view READER = "GetFinalStat";

}  // namespace

void CharacterStat::Init() {
    if (_isInitialized) return;
    EnterBaseTable(_commonStatTypes);
    OnInit();
    // Set last, so a lookup made during OnInit still finds the flag false.
    _isInitialized = true;
}

void CharacterStat::EnterBaseTable(std::span<const StatInitData> table) {
    for (const StatInitData& row : table) {
        // A type known from an earlier table keeps its entry and goes through Init and Add again
        // under the same STATIC_HASH. OnChangedStat is registered only with a new entry, so a type
        // in both tables does not get it twice.
        const auto [entry, isNew] = _statInstSet.try_emplace(row.Type);
        StatInst& stat = entry->second;
        stat.Init(row.Type);
        stat.Add(StatHashHelper::STATIC_HASH, row.Unit, row.Value, false);
        if (isNew) stat.RegistChangedStat({this, &CharacterStat::OnChangedStat});
    }
}

void CharacterStat::Release() {
    // The stats go first, so OnRelease finds the set empty. `_isInitialized` stays true, so a
    // later Init returns at once and does not refill it.
    ReleaseStatSet();
    OnRelease();
}

void CharacterStat::ReleaseStatSet() {
    for (auto& [type, stat] : _statInstSet) stat.Release();
    _statInstSet.clear();
    _isReleased = true;
}

void CharacterStat::AddStat(EStatType type, EStatUnit unit, int hash, float value, bool isShow) {
    // `at` throws for a type that is not held, so the check must come first.
    if (CheckHolds(type, "AddStat")) _statInstSet.at(type).Add(hash, unit, value, isShow);
}

void CharacterStat::RemoveStat(EStatType type, int hash) {
    if (CheckHolds(type, "RemoveStat")) _statInstSet.at(type).Remove(hash);
}

float CharacterStat::GetFinalStat(EStatType type) const {
    return CheckHolds(type, READER) ? _statInstSet.at(type).Stat_Final() : MISSING;
}

float CharacterStat::GetStatByUnit(EStatType type, EStatUnit unit) const {
    return CheckHolds(type, READER) ? _statInstSet.at(type).GetStatByUnit(unit) : MISSING;
}

float CharacterStat::GetStaticStat(EStatType type) const {
    return CheckHolds(type, READER) ? _statInstSet.at(type).Stat_Static() : MISSING;
}

bool CharacterStat::CheckHolds(EStatType type, std::string_view funcName) const {
    // The lifetime is checked before the type, so that a call refused for its timing is not
    // reported as a missing stat.
    if (!StatLog::CheckUsable(_isInitialized, _isReleased, funcName)) return false;
    if (_statInstSet.contains(type)) return true;
    StatLog::LOG.GetFuncPrinter(funcName).Error("요구하는 타입의 스탯은 추가되어있지 않습니다. type : {0}", type);
    return false;
}

EStatUnit PlayerStat::GetStatUnit(EStatType type) {
    // Only the player's table is searched. Range and Damage_Reduction stand in the common table
    // alone, so they give Unknown.
    const auto* row = std::ranges::find(_playerStatTypes, type, &StatInitData::Type);
    return row != std::end(_playerStatTypes) ? row->Unit : EStatUnit::Unknown;
}

void PlayerStat::OnInit() {
    // Init has entered the common table before it calls OnInit, so for a type in both tables the
    // player's row is entered last.
    EnterBaseTable(_playerStatTypes);
    UserData::OnGetStat().Add(this, &PlayerStat::GetFinalStat);
}

}  // namespace Tarnwick
