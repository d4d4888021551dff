/*
 * Maps equipment ids to definitions, remembers the worn id in a save file and tells listeners when
 * it changes. The static methods go through Instance, which fills the table and restores the save
 * on first use. Both the restored and the newly equipped id are announced by TryAnnounce, and
 * lookups share OnGetDef with its fallback.
 */
#include "progression/equipment/equipment_manager.h"

#include "characters/model/character_model.h"
#include "data/records/remote_config.h"
#include "data/records/tier_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

using namespace Quillane;

constexpr LogClassPrinter LOG("EquipmentManager", "00D338");

}  // namespace

int EquipmentDef::ID() const {
    return _rawData->id;
}

bool EquipmentDef::Is_Attackable() const {
    return _rawData->is_attackable;
}

CharacterModel* EquipmentDef::Model() const {
    const Engine::SceneObject* root = _rawData->GetModel();
    // The component has to sit on the root itself, as children are not searched.
    return root ? root->GetComponent<CharacterModel>() : nullptr;
}

Engine::Asset<Engine::Material> EquipmentDef::SkinMaterial() const {
    return _rawData->GetSkinMaterial();
}

Engine::Asset<Engine::Sprite> EquipmentDef::Thumbnail() const {
    return _rawData->GetThumbnailSprite();
}

bool EquipmentSaveData::TryLoad() {
    const auto document = Engine::Json::Parse(FileSaveUtil::Load(SAVE_FILE_NAME));
    if (!document) return false;
    EquipedID = document[KEY_EQUIPPED_ID].AsInt();
    return true;
}

void EquipmentSaveData::Save() const {
    FileSaveUtil::Save(SAVE_FILE_NAME, Engine::Json().Set(KEY_EQUIPPED_ID, EquipedID).ToString());
}

EquipmentManager& EquipmentManager::Instance() {
    auto& manager = Engine::Global<EquipmentManager>();
    // A Start that found the database not ready leaves the flag false, so the next call tries
    // again.
    if (!manager.isInitialize) manager.Start();
    return manager;
}

Engine::Event<const EquipmentDef&>& EquipmentManager::OnChangeEquip() {
    return Instance().onChangeEquip;
}

const EquipmentDef* EquipmentManager::GetDef(int id) {
    return Instance().OnGetDef(id);
}

const EquipmentDef* EquipmentManager::GetCurrentDef() {
    // With nothing equipped this looks up -1, which gives the fallback's definition unless a row
    // has that id.
    return GetDef(Instance().saveData.EquipedID);
}

void EquipmentManager::Equip(int id) {
    EquipmentManager& manager = Instance();
    // Set before the announcement, because listeners may ask for GetCurrentDef. An id without a
    // row is announced with the fallback's definition, yet saved as it was given.
    manager.saveData.EquipedID = id;
    if (!manager.TryAnnounce()) return LOG.Log("장착에 실패했습니다.");

    LOG.Log("id : {0} 장착 완료했습니다.", id);
    manager.saveData.Save();
    LOG.Log("저장을 성공했습니다.");
}

void EquipmentManager::Start() {
    if (!DataBase::Initialized()) return LOG.Error("Initialize가 되지 않았습니다.");

    // Before anyone is told, because listeners call back in.
    isInitialize = true;
    // The first row with an id wins over later duplicates. A map does not move its nodes, so
    // pointers given out by GetDef stay valid.
    for (const EquipmentData* row : DataBase::GetValues<EquipmentData>()) defDict.try_emplace(row->id, *row);
    if (saveData.TryLoad()) {
        TryAnnounce();
    } else {
        LOG.Log("불러오기를 실패했습니다.");
    }
}

bool EquipmentManager::TryAnnounce() const {
    // Nothing worn raises no event, so Equip(-1) ends here and writes no file.
    if (saveData.EquipedID == EquipmentSaveData::NOTHING) return false;
    const EquipmentDef* def = OnGetDef(saveData.EquipedID);
    if (!def) {
        LOG.Error("EquipmentDef가 null입니다. id : {0}", saveData.EquipedID);
        return false;
    }
    onChangeEquip.Raise(*def);
    return true;
}

const EquipmentDef* EquipmentManager::OnGetDef(int id) const {
    if (const auto found = defDict.find(id); found != defDict.end()) return &found->second;
    LOG.Warning("id에 해당하는 데이터를 찾을 수 없습니다. id : {0}", id);

    const int fallback = StringExtension::RemoteConfigToInt(RemoteConfig::EQUIP_DEF_ID);
    if (const auto found = defDict.find(fallback); found != defDict.end()) return &found->second;
    LOG.Error("id에 해당하는 데이터를 찾을 수 없습니다. id : {0}", fallback);
    return nullptr;
}

}  // namespace Tarnwick
