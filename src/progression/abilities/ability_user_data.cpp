/*
 * Turns the map of levels into two JSON arrays and back, where the position ties a name to its
 * level: names [Power, Capacity] with levels [3, 1] mean Power 3 and Capacity 1. Loading checks
 * both files before it touches the map, so a file that is empty, does not parse or holds no array
 * leaves the levels as they were.
 */
#include "progression/abilities/ability_user_data.h"

#include "data/records/ability_records.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

using Engine::Json;
using namespace Quillane;

constexpr LogClassPrinter LOG("AbilityUserData", "77aaff");

constexpr std::string_view KEY_FILE_NAME = "key_ability_user_data";
constexpr std::string_view VALUE_FILE_NAME = "value_ability_user_data";

}  // namespace

bool AbilityUserData::TryLoad() {
    const std::string keyJson = FileSaveUtil::Load(KEY_FILE_NAME);
    const std::string valueJson = FileSaveUtil::Load(VALUE_FILE_NAME);
    if (CollectionExtensions::IsNullOrEmpty(keyJson) || CollectionExtensions::IsNullOrEmpty(valueJson)) {
        LOG.Warning("[AbilityUserData] - [TryLoad] keyJson 혹은 valueJson가 Null 혹은 Empty입니다.");
        return false;
    }

    const Json keys = Json::Parse(keyJson);
    const Json values = Json::Parse(valueJson);
    if (!keys || !values) {
        LOG.Warning("[AbilityUserData] - [TryLoad] keyNode 혹은 valueNode가 null입니다. keyNode : {0}, valueNode : {1}",
                    keys, values);
        return false;
    }
    if (!keys.IsArray() || !values.IsArray()) {
        LOG.Warning("[AbilityUserData] - [TryLoad] keyArr 혹은 valueArr가 null입니다. keyArr : {0}, valueArr : {1}",
                    keys, values);
        return false;
    }

    for (std::size_t i = 0; i < keys.Size(); ++i) {
        const auto type = Engine::EnumFromName<EAbilityType>(keys[i].AsText());
        if (!type) {
            LOG.Error("Load Fail : Key Parse Fail");
            break;
        }
        // A type without a table row has no known range and is left out.
        if (const AbilityData* ability = AbilityData::GetData(*type)) {
            // With a max_level of 100, a saved 120 becomes 100 and a saved -5 becomes 0.
            SetLevel(*type, Engine::Math::Clamp(values[i].AsInt(), 0, ability->max_level));
        }
    }
    LOG.Log("[AbilityUserData] - [TryLoad] 로드를 성공했습니다.");
    return true;
}

void AbilityUserData::Save() const {
    Json keys = Json::Array();
    Json values = Json::Array();
    // One pass fills both arrays, which keeps their positions matched.
    for (const auto& [type, level] : abilityLevelDict) {
        // Stored by name, so a level stays with its ability if the numbers of the enum change.
        // Renaming an enumerator makes its saved entry unreadable.
        keys.Add(Engine::EnumName(type));
        values.Add(level);
    }
    FileSaveUtil::Save(KEY_FILE_NAME, keys.ToString());
    FileSaveUtil::Save(VALUE_FILE_NAME, values.ToString());
    LOG.Log("[AbilityUserData] - [Save] 세이브를 성공했습니다.");
}

}  // namespace Tarnwick
