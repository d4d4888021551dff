/*
 * Turns the paths of an equipment row into engine objects. Each getter asks Resources anew on
 * every call and the row keeps no result.
 */
#include "data/records/tier_records.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace Tarnwick {

using Engine::Resources;

Engine::SceneObject* EquipmentData::GetModel() const {
    return Resources::LoadTemplate(model_path);
}

Engine::Asset<Engine::Material> EquipmentData::GetSkinMaterial() const {
    return Resources::Load<Engine::Material>(skin_material_path);
}

Engine::Asset<Engine::Sprite> EquipmentData::GetThumbnailSprite() const {
    return Resources::Load<Engine::Sprite>(thumbnail_path);
}

}  // namespace Tarnwick
