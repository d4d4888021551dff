#pragma once

#include <set>
#include <string>

#include "data/kinds/ingame_button_type.h"
#include "data/statics/data.h"
#include "engine/core/ref.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Tarnwick {

/// One region of the map.
class ZoneData final : public Quillane::Data {
public:
    std::string background_particle_path;
    int expose_level = 0;  ///< The player level from which the zone is shown.
    std::string name;
    std::string near_zone_ids;
    int unlock_level = 0;

    bool IsNearZoneId(int zoneId) const { return _nearZoneIdSet.contains(zoneId); }
    /// The zone's weather, placed in the scene and stopped on first use; none when the path leads nowhere.
    Engine::ParticleSystem* BackgroundParticle() const;

    void ParseJson() override;

    TABLE_COLUMNS(ZoneData, background_particle_path, expose_level, name, near_zone_ids, unlock_level)

private:
    std::set<int> _nearZoneIdSet;
    mutable Engine::Ref<Engine::ParticleSystem> _backgroundParticle;
};

/// A button at the side of the screen, and when the player earns it.
class IngameButtonData final : public Quillane::Data {
public:
    int button_type = 0;
    std::string icon_path;
    float need_exp = 0.0f;  ///< The part of `need_level` that must be done too, 0 to 1.
    int need_level = 0;
    std::string title;

    /// Every accepted row; null when there is none.
    static const Quillane::Rows<IngameButtonData>* GetDatas();
    static const IngameButtonData* GetData(EIngameButtonType buttonType);

    EIngameButtonType ButtonType() const { return _buttonType; }
    /// The icon's template.
    Engine::RectTransform* IconOrigin() const { return _iconOrigin; }

    void ParseJson() override;

    TABLE_COLUMNS(IngameButtonData, button_type, icon_path, need_exp, need_level, title)

private:
    EIngameButtonType _buttonType = EIngameButtonType::Unknown;
    Engine::Ref<Engine::RectTransform> _iconOrigin;
};

/// Where a cut-scene is found.
class CutsceneData final : public Quillane::Data {
public:
    std::string cutscene_path;
    bool use_fadeinout = false;

    static const CutsceneData* GetData(int id);

    TABLE_COLUMNS(CutsceneData, cutscene_path, use_fadeinout)
};

/// The eggs that a nest grows.
class NestData final : public Quillane::Data {
public:
    std::string egg_id_order_list;
    float egg_regenerate_time = 0.0f;  ///< Seconds.
    int index = 0;

    TABLE_COLUMNS(NestData, egg_id_order_list, egg_regenerate_time, index)
};

/// A quest giver.
class NpcData final : public Quillane::Data {
public:
    std::string model_path;
    std::string name;
    int quest_head_id = 0;

    TABLE_COLUMNS(NpcData, model_path, name, quest_head_id)
};

}  // namespace Tarnwick
