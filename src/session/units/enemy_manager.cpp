/*
 * Looks after the enemies that stand in the scene: it restores their regeneration on the way in,
 * pays out experience when one dies, and counts champion kills. `Init` gathers them and shares out
 * the saved waits; from then on the static death event drives `OnDieEnemy`. `Save` writes the
 * waits and the kill counts, and `Release` writes only the waits before it lets the enemies go.
 */
#include "session/units/enemy_manager.h"

#include "characters/enemies/enemy_character.h"
#include "data/records/enemy_records.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "session/player_reports.h"
#include "session/progress/user_data.h"
#include "ui/counters/exp_hud.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("EnemyManager", "#d04040");

}  // namespace

void EnemyManager::Init(bool isCullable, StatGetter onGetStat, Handler<Transform*, int> onEarnExp) {
    EnemyCharacter::OnDieEvent().Add(this, &EnemyManager::OnDieEnemy);
    _onGetStat = std::move(onGetStat);
    onEarnExpEvent.Add(std::move(onEarnExp));

    const std::vector<EnemyCharacter*> enemies = Scene::FindAll<EnemyCharacter>();
    if (enemies.empty()) {
        Log::Error("[EnemyManager] 필드에 Enemy가 없습니다.");
        return;
    }
    _enemys.assign(enemies.begin(), enemies.end());

    EnemySaveData::Waits waits = EnemySaveData::LoadRegenData();
    const float elapsed = EnemySaveData::LoadElapsedTime();
    for (EnemyCharacter* enemy : enemies) {
        enemy->Init();
        if (isCullable) enemy->EnableCull();
        // Waits are saved by kind, not by enemy, so each enemy of a kind takes one from the back.
        // With 5 and 12 saved, `elapsed` at 30 and three enemies, the first gets 42, the second 35
        // and the third none.
        if (std::vector<float>& ofKind = waits[enemy->EnemyType()]; !ofKind.empty()) {
            enemy->ShowDelayTime(elapsed + ofKind.back());
            ofKind.pop_back();
        }
    }
    _killCountDict = EnemySaveData::LoadKillCount();
}

void EnemyManager::Release() {
    // Must come before the list is emptied, as an empty list saves nothing.
    SaveRegenData();
    EnemyCharacter::OnDieEvent().Remove(this, &EnemyManager::OnDieEnemy);
    for (EnemyCharacter* enemy : std::exchange(_enemys, {})) {
        if (enemy) enemy->Release();
    }
}

void EnemyManager::Save() const {
    SaveRegenData();
    SaveKillCount();
}

void EnemyManager::OnDieEnemy(EnemyCharacter* enemy) {
    const EnemyUnitData* data = EnemyUnitData::GetData(enemy->ID());
    if (!data) return;

    const float rate = _onGetStat ? _onGetStat(EStatType::Exp_Up, EStatUnit::Percent) : 1.0f;
    // Rounded up once, after both factors: a rate of 1.25, 10 points and a buff of 1.5 make 18.75,
    // so 19.
    const int gained =
        Math::CeilToInt(rate * static_cast<float>(data->exp) * RewardBuffManager::GetBuffValue(ERewardBuffType::Exp));
    ExpHUD::EnableUseAbsorbFxAll(false);
    UserData::AddExp(gained);
    onEarnExpEvent.Raise(&enemy->GetTransform(), gained);

    if (enemy->Rarity() == EEnemyRarityType::Champion) CountChampionKill(*enemy);
}

void EnemyManager::RestoreAllEnemys() const {
    for (EnemyCharacter* enemy : _enemys) {
        if (enemy && !enemy->IsRegenState()) enemy->RestoreHPAll();
    }
}

void EnemyManager::CountChampionKill(const EnemyCharacter& champion) {
    if (!_killCountDict) {
        LOG.Error("_killCountDict가 null입니다.");
        return;
    }
    const EEnemyType type = champion.EnemyType();
    // Asked before the `[]` below, which creates the entry; afterwards a first kill could not be
    // told from a later one.
    if (!_killCountDict->contains(type)) PlayerReports::SendFirstChampionKill(champion.Name());
    int& count = (*_killCountDict)[type];
    count = Math::SaturatingAdd(count, 1);
}

void EnemyManager::SaveRegenData() const {
    // Keeps the waits saved earlier when there are no enemies to ask.
    if (_enemys.empty()) return;

    std::vector<EnemyRegenData> datas;
    for (std::size_t i = 0; i < _enemys.size(); ++i) {
        const EnemyCharacter* enemy = _enemys[i];
        if (!enemy) {
            Log::Error(Text::Format("[{0}] - [Save]  enemy가 null입니다. idx : {1}", LOG.ClassName(), i));
            break;
        }
        if (enemy->IsOfflineRegen() && enemy->IsRegenState())
            datas.push_back({enemy->EnemyType(), enemy->GenElapsedTime()});
    }
    EnemySaveData::SaveRegenData(datas);
}

void EnemyManager::SaveKillCount() const {
    if (!_killCountDict) {
        LOG.Error("_killCountDict가 null입니다.");
        return;
    }
    EnemySaveData::SaveKillCount(*_killCountDict);
}

}  // namespace Tarnwick
