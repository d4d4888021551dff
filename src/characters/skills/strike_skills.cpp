/*
 * Carries out the skills that hit the ally's present target, each through Strike. Strike leaves
 * the multiplied damage in `attackData`, and the heal is reckoned from that. The meat depends on
 * the enemy's data row instead.
 */
#include "characters/skills/strike_skills.h"

#include "characters/enemies/enemy_character.h"
#include "characters/items/drop_item_emitter.h"
#include "data/kinds/drop_item_info.h"
#include "data/records/enemy_records.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

bool Skill_PowerAttack::Strike(AttackData& attackData) {
    CharacterBase* target = Owner().character->Target();
    const SkillInstData* blow = Effect(0);
    if (!target || !blow) return false;
    attackData.SetDamage(blow->Value * static_cast<float>(attackData.Damage()));
    target->Damage(attackData, nullptr);
    return true;
}

void Skill_BloodThurst::Cal_Skill(AttackData& attackData) {
    if (!Strike(attackData)) return;
    const SkillInstData* heal = Effect(1);
    ICharacter* player = Owner().getPlayer();
    // Healing a fallen dinosaur would raise it behind the session's back.
    if (!heal || !player || player->IsDie()) return;
    // With a damage of 20, a blow of 1.5 and a share of 0.25, `attackData` holds 30 after Strike,
    // and 7.5 is rounded up to 8.
    player->RestoreHP(Math::CeilToInt(heal->Value * static_cast<float>(attackData.Damage())));
}

void Skill_DropMeat::Cal_Skill(AttackData& attackData) {
    // Kept here, because a kill clears the ally's target.
    auto* enemy = dynamic_cast<EnemyCharacter*>(Owner().character->Target());
    // A target of another class gets neither the blow nor the loot. The blow need not kill for
    // meat to drop.
    if (!enemy || !Strike(attackData)) return;
    const SkillInstData* loot = Effect(1);
    const EnemyUnitData* row = loot ? EnemyUnitData::GetDataByEnemyType(enemy->EnemyType()) : nullptr;
    if (!row) return;

    // Rounding up lets a small share still yield something: 0.1 of 3 gives 1.
    const int total = Math::CeilToInt(loot->Value * static_cast<float>(row->GetDropResourceCount()));
    if (total <= 0 || !enemy->ResourceTf()) return;
    const DropItemInfo meat(EDropItemType::Meat, total, {{EDropItemType::Meat, EDropItemSize::Small, total}});
    DropItemEmitter::EmitItemAsCornShape(meat, enemy->ResourceTf()->Position());
}

}  // namespace Tarnwick
