#pragma once

#include <map>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/asset.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class CharacterModel;
class EquipmentData;

/// A body for the player's dinosaur. Its resources are none when the row names none.
class EquipmentDef {
public:
    explicit EquipmentDef(const EquipmentData& rawData) : _rawData(&rawData) {}

    int ID() const;
    bool Is_Attackable() const;
    /// The template to copy.
    CharacterModel* Model() const;
    Engine::Asset<Engine::Material> SkinMaterial() const;
    Engine::Asset<Engine::Sprite> Thumbnail() const;

private:
    const EquipmentData* _rawData;
};

/// The saved id of the equipment.
struct EquipmentSaveData {
    static constexpr std::string_view SAVE_FILE_NAME = "equipment";
    static constexpr std::string_view KEY_EQUIPPED_ID = "equipped_id";
    static constexpr int NOTHING = -1;

    int EquipedID = NOTHING;

    /// False, changing nothing, without a readable file.
    bool TryLoad();
    void Save() const;
};

/// Knows which body the dinosaur wears. It starts itself on first use, and its definitions last for the whole run.
class EquipmentManager {
public:
    static EquipmentManager& Instance();

    /// Raised when equipment is put on. A listener reads `GetCurrentDef` for what is worn when it subscribes.
    static Engine::Event<const EquipmentDef&>& OnChangeEquip();

    /// An unknown id gives the equipment of "EQUIP_DEF_ID"; null only if that is unknown too.
    static const EquipmentDef* GetDef(int id);
    static const EquipmentDef* GetCurrentDef();
    /// Puts the equipment on, and saves at once.
    static void Equip(int id);

private:
    void Start();
    bool TryAnnounce() const;
    const EquipmentDef* OnGetDef(int id) const;

    Engine::Event<const EquipmentDef&> onChangeEquip;
    std::map<int, EquipmentDef> defDict;
    EquipmentSaveData saveData;
    bool isInitialize = false;
};

}  // namespace Tarnwick
