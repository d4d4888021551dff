#pragma once

#include <string>

#include "data/kinds/currency_type.h"
#include "data/statics/data.h"
#include "engine/scene/asset.h"

namespace Engine {
class Material;
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// A body for the player's dinosaur, with its guns. The getters give none for an empty or wrong path.
class EquipmentData final : public Quillane::Data {
public:
    bool is_attackable = false;
    std::string model_path;
    std::string skin_material_path;
    std::string thumbnail_path;

    /// The template's root object, which carries the `CharacterModel`.
    Engine::SceneObject* GetModel() const;
    Engine::Asset<Engine::Material> GetSkinMaterial() const;
    Engine::Asset<Engine::Sprite> GetThumbnailSprite() const;

    TABLE_COLUMNS(EquipmentData, is_attackable, model_path, skin_material_path, thumbnail_path)
};

/// One tier of the player's dinosaur.
class TierData final : public Quillane::Data {
public:
    std::string description;
    int equipment_id = 0;
    float increse_damage = 0.0f;
    int level = 0;
    int max_level_per_ability = 0;  ///< Levels that each ability may gain during the tier, or -1 at the last.
    int tier_cost_data_group = 0;
    std::string use_ability_ids;  ///< The ability types that the tier unlocks, or "-1".

    TABLE_COLUMNS(TierData, description, equipment_id, increse_damage, level, max_level_per_ability,
                  tier_cost_data_group, use_ability_ids)
};

/// The price, in one currency, of leaving a tier.
class TierCostData final : public Quillane::Data {
public:
    int cost_type = 0;
    int cost_value = 0;
    int group = 0;

    ECurrencyType CostType() const { return static_cast<ECurrencyType>(cost_type); }

    TABLE_COLUMNS(TierCostData, cost_type, cost_value, group)
};

}  // namespace Tarnwick
