/*
 * Maps ability and buff kinds onto the stats they raise, through two stateless switches in which
 * several kinds may lead to one stat.
 */
#include "characters/stats/stat_helpers.h"

namespace Tarnwick {

// Paired abilities such as `Power` and `Sharp_Teeth` end in the same stat, so their contributions
// need different hashes: under one hash `StatInst::Add` would replace the first with the second.
EStatType StatConvertHelper::ConvertAbilityType(EAbilityType type) {
    switch (type) {
        case EAbilityType::Power:
        case EAbilityType::Sharp_Teeth: return EStatType::Damage;
        case EAbilityType::Capacity:
        case EAbilityType::Extra_Capacity: return EStatType::Capacity;
        case EAbilityType::Speed:
        case EAbilityType::Nimble_Step: return EStatType::Move_Speed;
        case EAbilityType::HP:
        case EAbilityType::Strong_Body: return EStatType::MaxHP;
        case EAbilityType::Critical_Chance: return EStatType::Critical_Chance;
        case EAbilityType::Attack_Speed: return EStatType::Attack_Speed;
        case EAbilityType::Attack_Count: return EStatType::Attack_Count;
        case EAbilityType::Deboning_Ability: return EStatType::Meat_Acquisition_Up;
        case EAbilityType::Critical_Damage: return EStatType::Critical_Damage;
        case EAbilityType::Heavy_Leather: return EStatType::Damage_Reduction;
        case EAbilityType::Gun_Damage: return EStatType::Gun_Damage;
        case EAbilityType::Exp_Bonus: return EStatType::Exp_Up;
        case EAbilityType::Gun_Speed: return EStatType::Gun_Speed;
        case EAbilityType::HP_Regen: return EStatType::HP_Regen;
        default: return EStatType{};
    }
}

// `AttackDamage` reaches the same stat as the ability `Power`. `GetHash` can keep such sources
// apart by category: id 7 in category 2 gives 2 × 100000 + 7 = 200007, as long as ids stay below
// 100000.
EStatType StatConvertHelper::ConvertBuffType(EBuffType type) {
    switch (type) {
        case EBuffType::AttackDamage: return EStatType::Damage;
        case EBuffType::AttackSpeed: return EStatType::Attack_Speed;
        case EBuffType::HP: return EStatType::MaxHP;
        case EBuffType::MoveSpeed: return EStatType::Move_Speed;
        default: return EStatType{};
    }
}

}  // namespace Tarnwick
