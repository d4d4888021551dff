#include "support/player/hunter.h"

#include "characters/enemies/attacks/attack_pattern.h"
#include "characters/enemies/enemy_character.h"
#include "characters/player/playable_character.h"
#include "data/records/ai_records.h"
#include "data/records/enemy_records.h"
#include "data/statics/data_base.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/quests/quest_inst.h"
#include "session/progress/user_data.h"
#include "support/player/budget.h"
#include "support/player/open_quests.h"
#include "support/steering.h"
#include "world/field/lava_ground.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;
using Quillane::DataBase;

namespace {

constexpr float BITE_SECONDS = 0.55f;
constexpr float ALLY_BITE_SECONDS = 1.0f;
/// What critical bites, skills and guns make of the plain bites.
constexpr float EXTRAS = 1.25f;
/// The share of its health that the player expects to keep when it picks a fight, and below which it runs.
constexpr float SAFE_HEALTH = 0.35f;
/// The share of the blows with a warning that it expects to be too slow for.
constexpr float UNDODGED_SHARE = 0.3f;
/// How long before a blow lands the player starts to step back.
constexpr float DODGE_SECONDS = 0.6f;
constexpr float DODGE_MARGIN = 0.8f;
constexpr int PATTERN_BATTLE_STYLE = 3;
/// How many of the best enemies by the straight line have their true way measured.
constexpr int SHORT_LIST = 4;

const EnemyUnitData& RowOf(const EnemyCharacter& enemy) {
    return *EnemyUnitData::GetData(enemy.ID());
}

bool IsUp(const EnemyCharacter& enemy) {
    return enemy.HP() > 0 && enemy.AIState() != EEnemyAIStateType::Dead && !enemy.IsRegenState();
}

bool IsAttacking(const EnemyCharacter& enemy) {
    return enemy.AIState() == EEnemyAIStateType::Chase || enemy.AIState() == EEnemyAIStateType::Battle;
}

/// What a kill is worth, in experience.
float Worth(const EnemyCharacter& enemy, const std::vector<const QuestInst*>& quests) {
    const auto exp = static_cast<float>(RowOf(enemy).exp);
    for (const QuestInst* quest : quests) {
        if (quest->CompletionType() != EGlobalEventType::Kill_SpecificEnemy) continue;
        if (quest->CompletionParam() != static_cast<int>(enemy.EnemyType())) continue;
        // In shares of a level, or the player would never go back to an earlier zone for a quest.
        const float share = quest->HasOwnerNpc() ? 0.05f : 0.5f;
        return exp +
               share * static_cast<float>(LevelDataModel::GetRequireExp(UserData::LevelExpGroup(), UserData::Level()));
    }
    return exp;
}

/// The attacks that an enemy warns of; none but a champion has any.
std::vector<const AttackPatternData*> PatternsOf(const EnemyCharacter& enemy) {
    std::vector<const AttackPatternData*> patterns;
    for (const AIStateGroupData* member : *AIStateGroupData::TryGetDatas(RowOf(enemy).ai_state_group)) {
        const AIStateData& state = *AIStateData::TryGetData(member->state_id);
        if (state.StateType() != EEnemyAIStateType::Battle || state.style != PATTERN_BATTLE_STYLE) continue;
        const auto* round = DataBase::Get<PatternBattleData>(Math::RoundToInt(state.style_value));
        for (const auto& name : Text::Split(round->pattern, '-')) patterns.push_back(AttackPatternData::Get(name));
    }
    return patterns;
}

/// The one that it is playing, or null.
const AttackPatternData* CurrentAttack(const EnemyCharacter& enemy) {
    for (const AttackPatternData* attack : PatternsOf(enemy)) {
        if (Animator::StringToHash(attack->anim_param) == enemy.CurrAnimHash()) return attack;
    }
    return nullptr;
}

}  // namespace

const EnemyCharacter* Hunter::ChoosePrey() {
    if (_reachableAtLevel != UserData::Level()) ListReachable();
    const auto stat = [this](EStatType type) { return _world.dinosaur->GetFinalStat(type); };
    _damagePerSecond = stat(EStatType::Damage) * stat(EStatType::Attack_Count) / BITE_SECONDS;
    for (const IAllyInst* ally : Budget::BestTeam()) {
        if (ally->IsEquipped()) _damagePerSecond += static_cast<float>(ally->AtkDmg()) / ALLY_BITE_SECONDS;
    }

    const auto quests = OpenQuests();
    const float speed = stat(EStatType::Move_Speed);
    const auto appeal = [&](const EnemyCharacter& enemy, float distance) {
        // A long walk is paid off by the kills that follow it.
        const float walk = std::min(distance / speed, 2.0f) + 0.25f * distance / speed;
        const float loyalty = _prey == &enemy ? 1.5f : 1.0f;
        return loyalty * Worth(enemy, quests) / (SecondsToKill(enemy) + walk + 2);
    };

    std::multimap<float, const EnemyCharacter*, std::greater<>> ranked;
    for (const EnemyCharacter* enemy : _reachable) {
        if (!IsUp(*enemy) || !CanBeat(*enemy)) continue;
        if (!_knowsTheMap && !Surroundings::IsOnScreen(enemy->GetTransform().Position())) continue;
        const float distance = _world.DistanceTo(enemy->GetTransform().Position());
        // Whoever is biting the dinosaur, or is being bitten, is finished first.
        const bool isEngaged = distance < Reach(*enemy) + 3 && (IsAttacking(*enemy) || enemy->HP() < RowOf(*enemy).hp);
        if (isEngaged && (enemy == _world.dinosaur->Target() || _prey == enemy)) return _prey = enemy;
        ranked.emplace(appeal(*enemy, distance), enemy);
    }

    const EnemyCharacter* best = nullptr;
    float bestAppeal = 0;
    for (int rank = 0; const auto& [guess, enemy] : ranked) {
        if (rank++ >= SHORT_LIST && enemy != _prey) continue;
        const auto distance = Steering::WalkingDistance(_world.Position(), enemy->GetTransform().Position());
        if (!distance || appeal(*enemy, *distance) <= bestAppeal) continue;
        bestAppeal = appeal(*enemy, *distance);
        best = enemy;
    }
    return _prey = best;
}

float Hunter::Reach(const EnemyCharacter& enemy) const {
    return _world.dinosaur->GetFinalStat(EStatType::Range) + RowOf(enemy).radius - 0.6f;
}

std::optional<Vector3> Hunter::Escape() {
    const Vector3 position = _world.Position();
    for (const EnemyCharacter* enemy : _reachable) {
        if (enemy->Rarity() != EEnemyRarityType::Champion || enemy->AIState() != EEnemyAIStateType::Battle) continue;
        const AttackPatternData* attack = CurrentAttack(*enemy);
        if (!attack) continue;
        const bool isBreath = attack->type == static_cast<int>(EAttackPatternType::DragonBreath);
        const float untilBlow = (attack->damaging_point - enemy->CurrAnimNormalizedTime()) * attack->duration;
        const float blowLasts = isBreath ? attack->duration / 2 : 0.05f;
        if (untilBlow > DODGE_SECONDS || untilBlow < -blowLasts) continue;

        const Vector3 away = Math::Flat(position - enemy->GetTransform().Position());
        const bool isClear = glm::length(away) > DataBase::Get<AttackAreaData>(attack->area)->radius + DODGE_MARGIN;
        return isClear ? Math::ZERO : away;
    }
    for (const LavaGround* lava : _world.lava) {
        const Vector3 away = Math::Flat(position - lava->GetTransform().Position());
        const float radius = lava->GetComponent<SphereCollider>()->Radius() * lava->GetTransform().LocalScale().x;
        // Slantwise, so that a walk across the patch goes round it instead of stopping at its rim.
        if (glm::length(away) < radius + 1.5f) return away + glm::cross(Math::UP, away);
    }
    return std::nullopt;
}

bool Hunter::IsInFight() const {
    return _prey && IsUp(*_prey) && _world.DistanceTo(_prey->GetTransform().Position()) < Reach(*_prey) + 6 &&
           (IsAttacking(*_prey) || _prey->HP() < RowOf(*_prey).hp);
}

bool Hunter::IsBadlyHurt() const {
    return static_cast<float>(_world.dinosaur->HP()) < SAFE_HEALTH * _world.dinosaur->GetFinalStat(EStatType::MaxHP);
}

void Hunter::ListReachable() {
    _reachableAtLevel = UserData::Level();
    _reachable.clear();
    for (const EnemyCharacter* enemy : _world.enemies) {
        if (enemy->DetectLevel() <= UserData::Level() &&
            Steering::WalkingDistance(_world.Position(), enemy->OriginPos())) {
            _reachable.emplace_back(enemy);
        }
    }
}

float Hunter::SecondsToKill(const EnemyCharacter& enemy) const {
    return static_cast<float>(enemy.HP()) / (EXTRAS * _damagePerSecond);
}

bool Hunter::CanBeat(const EnemyCharacter& enemy) const {
    const EnemyUnitData& row = RowOf(enemy);
    const bool warns = enemy.Rarity() == EEnemyRarityType::Champion && !PatternsOf(enemy).empty();
    const float share = warns ? UNDODGED_SHARE : 1.0f;
    const float wounds = share * SecondsToKill(enemy) * row.max_damage / row.attack_delay;
    return wounds < (1 - SAFE_HEALTH) * _world.dinosaur->GetFinalStat(EStatType::MaxHP);
}

}  // namespace Testing
