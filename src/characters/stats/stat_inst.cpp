/*
 * Keeps one stat as contributions by source plus a running sum for each unit, from which the final
 * value is worked out again after every change. `Add` and `Remove` adjust the sums, call
 * `CalFinalStat` and only then raise the report, so that it carries the new value. Both need
 * `Init` first and do nothing but log after `Release`.
 */
#include "characters/stats/stat_inst.h"

#include "characters/stats/stat_helpers.h"
#include "characters/stats/stat_log.h"

namespace Tarnwick {

using StatLog::LOG;

void StatInst::Init(EStatType statType) {
    if (_isInitialized) return;
    _statType = statType;
    _isInitialized = true;
}

void StatInst::Release() {
    _statSetByHash.clear();
    _onChangedStat.Clear();
    _isReleased = true;
}

void StatInst::Add(int hash, EStatUnit unit, float value, bool isShow) {
    if (!StatLog::CheckUsable(_isInitialized, _isReleased, "Add")) return;

    // A new source starts at 0, so adding and replacing take the same steps. On a base of 100,
    // setting a source from 0.2 to 0.5 `Percent` reports a change of 0.3 and moves the final value
    // from 120 to 150.
    StatElement& element = _statSetByHash.try_emplace(hash, StatElement{hash, _statType, unit, 0.0f}).first->second;
    const float old = element.Value;
    // The old amount must leave the sum of its old unit, which may differ from the new one.
    _statSetByUnit[element.Unit] -= old;
    element.Unit = unit;
    element.ChangeValue(value);
    _statSetByUnit[unit] += value;

    CalFinalStat();
    _onChangedStat.Raise({_statType, _stat_prev, _stat_final, value - old, unit, isShow});
}

void StatInst::Remove(int hash) {
    if (!StatLog::CheckUsable(_isInitialized, _isReleased, "Remove")) return;
    // `extract` keeps the element alive for the report below.
    const auto removed = _statSetByHash.extract(hash);
    if (!removed) {
        LOG.Error("요구하는 타입의 스탯은 추가되어있지 않습니다. hash : {0}", hash);
        return;
    }

    const StatElement& element = removed.mapped();
    _statSetByUnit[element.Unit] -= element.Value;
    CalFinalStat();
    _onChangedStat.Raise({_statType, _stat_prev, _stat_final, -element.Value, element.Unit, true});
}

float StatInst::Stat_Static() const {
    const auto found = _statSetByHash.find(StatHashHelper::STATIC_HASH);
    return found != _statSetByHash.end() ? found->second.Value : 0.0f;
}

float StatInst::GetStatByUnit(EStatUnit unit) const {
    const auto found = _statSetByUnit.find(unit);
    if (found != _statSetByUnit.end()) return found->second;
    LOG.Error("error");
    return 0.0f;
}

void StatInst::CalFinalStat() {
    // The `contains` test keeps `operator[]` from creating an entry, which would silence the error
    // of `GetStatByUnit` for a unit never added.
    const auto sumOf = [this](EStatUnit unit) { return _statSetByUnit.contains(unit) ? _statSetByUnit[unit] : 0.0f; };
    const float values = sumOf(EStatUnit::Value);
    const float percentages = sumOf(EStatUnit::Percent);
    _stat_prev = _stat_final;
    _stat_final = values != 0.0f ? values * (1.0f + percentages) : percentages;
}

}  // namespace Tarnwick
