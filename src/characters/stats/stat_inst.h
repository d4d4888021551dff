#pragma once

#include <map>

#include "characters/stats/stat_info.h"

namespace Tarnwick {

/// What one source contributes to a stat.
struct StatElement {
    int Hash = 0;
    EStatType Type = EStatType::Unknown;
    EStatUnit Unit = EStatUnit::Unknown;
    float Value = 0.0f;

    void ChangeValue(float value) { Value = value; }
};

/// One stat of one character: at most one contribution per source, combined as values x (1 + percentages).
/// A stat without values is the plain sum of its percentages.
class StatInst {
public:
    /// Only the first call counts.
    void Init(EStatType statType);
    void Release();

    /// Sets the contribution of the source `hash`, and reports it even if nothing changed.
    void Add(int hash, EStatUnit unit, float value, bool isShow);
    /// A withdrawal is always reported as shown.
    void Remove(int hash);

    float Stat_Final() const { return _stat_final; }
    /// The base contribution.
    float Stat_Static() const;
    /// The sum of one unit's contributions; 0, with an error, for a unit that was never added.
    float GetStatByUnit(EStatUnit unit) const;

    void RegistChangedStat(StatListener listener) { _onChangedStat.Add(std::move(listener)); }
    void UnregistChangedStat(const StatListener& listener) { _onChangedStat.Remove(listener); }

private:
    void CalFinalStat();

    Engine::Event<const StatInfo&> _onChangedStat;
    EStatType _statType = EStatType::Unknown;
    std::map<int, StatElement> _statSetByHash;
    std::map<EStatUnit, float> _statSetByUnit;  ///< Running sums.
    float _stat_prev = 0.0f;
    float _stat_final = 0.0f;
    bool _isInitialized = false;
    bool _isReleased = false;
};

}  // namespace Tarnwick
