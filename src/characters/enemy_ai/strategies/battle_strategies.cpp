/*
 * Runs three kinds of fight: walk up and swing, swing from a fixed spot, and go round a list of
 * attack patterns. In each, `StartBattle` takes the target and `TryBattle` then advances the
 * fight, returning false once it cannot go on. Swings are spaced by a clock on scaled time,
 * whereas the patterns are handed a callback that switches to the next one. Ending a pattern
 * battle also moves the index on, so the place in the list outlasts a single battle.
 */
#include "characters/enemy_ai/strategies/battle_strategies.h"

#include "characters/enemies/turning.h"
#include "data/records/ai_records.h"
#include "data/statics/data_base.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

void EnemyStrategy_SwingBattle::StartBattle() {
    _targetTf = Actions().TargetTf();
    _nextAttackTime = 0.0;
}

bool EnemyStrategy_SwingBattle::TryAttack() {
    if (Time::Scaled() < _nextAttackTime) return false;
    // With a delay of 2, a swing at 10 blocks further ones until 12, and at exactly 12 the next
    // may start.
    _nextAttackTime = Time::Scaled() + Stat().AttackDelay();
    Stop();
    Play(AnimData::Bool(EAnimType::Attack, true));
    Play(AnimData::Trigger(EAnimType::AttackStart));
    return true;
}

void EnemyStrategy_NormalBattle::EndBattle() {
    PlayStand();
    StopAttack();
}

bool EnemyStrategy_NormalBattle::TryBattle() {
    if (!_targetTf || !IsWithin(*_targetTf, Stat().DetectRange())) return false;

    TurnToFace(OwnerTf(), *_targetTf);
    if (!IsWithin(*_targetTf, Stat().Range())) {
        WalkTo(_targetTf->Position());
    } else if (TryAttack()) {
        TurnToFace(OwnerTf(), *_targetTf);
        PlayStand();
    }
    return true;
}

// Being out of range only skips the swing; false comes back only when there is no target.
bool EnemyStrategy_FixedPosBattle::TryBattle() {
    if (!_targetTf) return false;
    if (IsWithin(*_targetTf, Stat().Range())) TryAttack();
    return true;
}

void EnemyStrategy_Battle_Pattern::Init(int id, const EnemyAIStateInitField& initField) {
    const AIStateData* data = Bind(id, initField);
    if (!data) return;

    const int battleId = Math::RoundToInt(data->style_value);
    const auto* battle = Quillane::DataBase::Get<PatternBattleData>(battleId);
    if (!battle) {
        Log::Error(Text::Format("[{0} - {1}] {2}에 해당하는 data가 없습니다. {3}를 확인해주세요.", ClassName(), "Init",
                                battleId, "PatternBattleData"));
        return;
    }

    _holdingTime = battle->holding_time;
    for (const auto& name : Text::Split(battle->pattern, '-')) {
        const AttackPatternData* row = AttackPatternData::Get(name);
        if (auto pattern = row ? AttackPattern::Create(*row) : nullptr) {
            pattern->Init([this] { ChangeAttack(); }, Actions());
            _attackPatterns.push_back(std::move(pattern));
        }
    }
}

void EnemyStrategy_Battle_Pattern::StartBattle() {
    _targetTf = Actions().TargetTf();
    PlayTrigger("StartBattle");
    // `EndBattle` has already moved the index on. With a holding time of 5 and a battle that ended
    // at 20, one at 24 resumes with that next pattern, while one at 26 begins again at the first.
    if (Time::Scaled() > _lastBattleTime + _holdingTime) _patternIndex = 0;
    if (AttackPattern* pattern = CurrentPattern()) pattern->Start();
}

void EnemyStrategy_Battle_Pattern::EndBattle() {
    StopAndShiftPattern();
    PlayTrigger("EndBattle");
    PlayStand();
    _targetTf = nullptr;
    _lastBattleTime = Time::Scaled();
}

bool EnemyStrategy_Battle_Pattern::TryBattle() {
    if (!_targetTf || !IsWithin(*_targetTf, Stat().DetectRange())) return false;
    if (AttackPattern* pattern = CurrentPattern()) pattern->Update();
    return true;
}

AttackPattern* EnemyStrategy_Battle_Pattern::CurrentPattern() const {
    return _attackPatterns.empty() ? nullptr : _attackPatterns[_patternIndex].get();
}

void EnemyStrategy_Battle_Pattern::StopAndShiftPattern() {
    if (_attackPatterns.empty()) return;
    CurrentPattern()->Stop();
    _patternIndex = (_patternIndex + 1) % _attackPatterns.size();
}

// Reached only through a pattern's callback, so the list cannot be empty here. With a single
// pattern the index wraps to itself and that pattern starts afresh.
void EnemyStrategy_Battle_Pattern::ChangeAttack() {
    StopAndShiftPattern();
    CurrentPattern()->Start();
}

void EnemyStrategy_Battle_Pattern::PlayTrigger(std::string_view parameter) const {
    AnimData trigger = AnimData::Trigger(EAnimType::Custom);
    trigger.CustomHash = Animator::StringToHash(parameter);
    Actions().PlayAnim(trigger);
}

}  // namespace Tarnwick
