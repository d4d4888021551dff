/*
 * Writes the player's cargo, level and experience to one JSON file and reads them back under the
 * same keys. TryLoad assigns nothing until the text has proved present and parsable, then raises
 * each number that is too low to its minimum.
 */
#include "session/progress/user_save_data.h"

#include <algorithm>

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view FILE_NAME = "PlayerData";
// These names are the file's format: under a changed key, a value saved earlier is no longer
// found.
constexpr std::string_view KEY_MEAT = "meat_absorbed_key";
constexpr std::string_view KEY_AMBER = "amber_absorbed_key";
constexpr std::string_view KEY_GEM = "gem_absorbed_key";
constexpr std::string_view KEY_LEVEL = "curr_level_key";
constexpr std::string_view KEY_EXP = "curr_exp_key";

}  // namespace

void UserSaveData::Save() const {
    const Json node = Json::Object()
                          .Set(KEY_MEAT, Meat_Absorbed)
                          .Set(KEY_AMBER, Amber_Absorbed)
                          .Set(KEY_GEM, Gem_Absorbed)
                          .Set(KEY_LEVEL, CurrLevel)
                          .Set(KEY_EXP, CurrExp);
    FileSaveUtil::Save(FILE_NAME, node.ToString());
}

bool UserSaveData::TryLoad() {
    const std::string text = FileSaveUtil::Load(FILE_NAME);
    if (text.empty()) {
        Log::Info("[UserSaveData] - [TryLoad] : json이 null입니다.");
        return false;
    }
    const Json node = Json::Parse(text);
    if (!node) {
        Log::Info("[UserSaveData] - [TryLoad] : node가 null입니다.");
        return false;
    }
    Meat_Absorbed = std::max(node[KEY_MEAT].AsInt(), 0);
    Amber_Absorbed = std::max(node[KEY_AMBER].AsInt(), 0);
    Gem_Absorbed = std::max(node[KEY_GEM].AsInt(), 0);
    // The level counts from 1, so a stored 0 becomes 1, while the other numbers may be 0 and a
    // stored -5 becomes 0. No upper bound is applied here: a level of 9999 passes through to the
    // caller.
    CurrLevel = std::max(node[KEY_LEVEL].AsInt(), 1);
    CurrExp = std::max(node[KEY_EXP].AsInt(), 0);
    return true;
}

}  // namespace Tarnwick
