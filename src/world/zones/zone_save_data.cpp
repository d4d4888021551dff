/*
 * Keeps each zone's id and lock state in a JSON file of its own. Save and Load both take the name
 * from FileName, so zone 2 is `Zone_2` for either.
 */
#include "world/zones/zone_save_data.h"

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Tarnwick {
namespace {

// Renaming a key would lose the values in files already written.
constexpr std::string_view KEY_ID = "zone_id";
constexpr std::string_view KEY_IS_LOCK = "zone_islock";

std::string FileName(int zoneId) {
    return Engine::Text::Format("{0}_{1}", "Zone", zoneId);
}

}  // namespace

void ZoneSaveData::Save(ZoneInfo info) {
    Engine::Json node;
    node.Set(KEY_ID, info.ID).Set(KEY_IS_LOCK, info.IsLock);
    Quillane::FileSaveUtil::Save(FileName(info.ID), node.ToString());
}

std::optional<ZoneSaveData> ZoneSaveData::Load(int zoneId) {
    const Engine::Json node = Engine::Json::Parse(Quillane::FileSaveUtil::Load(FileName(zoneId)));
    if (!node) return std::nullopt;
    // The arguments are fallbacks for missing values.
    return ZoneSaveData{node[KEY_ID].AsInt(-1), node[KEY_IS_LOCK].AsBool(true)};
}

}  // namespace Tarnwick
