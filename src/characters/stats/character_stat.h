#pragma once

#include <map>
#include <span>
#include <string_view>

#include "characters/stats/stat_inst.h"

namespace Tarnwick {

/// The layered stats of one character. A stat that the set does not hold is logged, left alone and read as -1.
class CharacterStat : public Engine::Object {
public:
    static constexpr float MISSING = -1.0f;
    static constexpr float DEFAULT_STAT_INT_VALUE = 1.0f;
    static constexpr float DEFAULT_STAT_PERCENT_VALUE = 0.2f;

    /// Enters the base values; only the first call counts.
    void Init();
    void Release();

    void AddStat(EStatType type, EStatUnit unit, int hash, float value, bool isShow);
    void RemoveStat(EStatType type, int hash);
    float GetFinalStat(EStatType type) const;
    float GetStatByUnit(EStatType type, EStatUnit unit) const;
    float GetStaticStat(EStatType type) const;

    /// The listener hears every change of every stat.
    void RegistChangedStat(StatListener listener) { _onChangedStat.Add(std::move(listener)); }
    void UnregistChangedStat(const StatListener& listener) { _onChangedStat.Remove(listener); }

protected:
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;

    /// Adds each row's stat to the set, or replaces its base value and unit.
    void EnterBaseTable(std::span<const StatInitData> table);

private:
    void ReleaseStatSet();
    bool CheckHolds(EStatType type, std::string_view funcName) const;
    void OnChangedStat(const StatInfo& info) { _onChangedStat.Raise(info); }

    std::map<EStatType, StatInst> _statInstSet;
    Engine::Event<const StatInfo&> _onChangedStat;
    bool _isInitialized = false;
    bool _isReleased = false;
};

/// The player's set, through which `UserData` reads the cargo's capacity and the meat multiplier.
class PlayerStat final : public CharacterStat {
public:
    /// The unit in which the player's base table states a stat; `Unknown` if it has no such row.
    static EStatUnit GetStatUnit(EStatType type);

private:
    void OnInit() override;
    void OnRelease() override {}
};

}  // namespace Tarnwick
