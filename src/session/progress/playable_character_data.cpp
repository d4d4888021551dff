/*
 * Writes a position to a small JSON save and reads it back. Save and TryLoad share the file name
 * and the three keys, and TryLoad assigns the position only once the text has been found and
 * parsed, so the caller can go on with its default after a failure.
 */
#include "session/progress/playable_character_data.h"

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view FILE_NAME = "PlayableCharacterData";
// These names are part of the saved format; after a rename, positions already on disk would not be
// found under the new key.
constexpr std::string_view KEY_POS_X = "pos_x_key";
constexpr std::string_view KEY_POS_Y = "pos_y_key";
constexpr std::string_view KEY_POS_Z = "pos_z_key";

}  // namespace

void PlayableCharacterData::Save() const {
    const Json node = Json::Object().Set(KEY_POS_X, Position.x).Set(KEY_POS_Y, Position.y).Set(KEY_POS_Z, Position.z);
    FileSaveUtil::Save(FILE_NAME, node.ToString());
}

bool PlayableCharacterData::TryLoad() {
    const std::string text = FileSaveUtil::Load(FILE_NAME);
    if (text.empty()) {
        Log::Info(Text::Format("[PlayableCharacterData] - [TryLoad] : {0}의 json이 null입니다.", FILE_NAME));
        return false;
    }
    const Json node = Json::Parse(text);
    if (!node) {
        Log::Info("[PlayableCharacterData] - [TryLoad] : node가 null입니다.");
        return false;
    }
    Position = {node[KEY_POS_X].AsFloat(), node[KEY_POS_Y].AsFloat(), node[KEY_POS_Z].AsFloat()};
    return true;
}

}  // namespace Tarnwick
