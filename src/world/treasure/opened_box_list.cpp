/*
 * Keeps found boxes as a JSON array with one object per box, keyed by the box's number as text,
 * and searches it linearly.
 */
#include "world/treasure/opened_box_list.h"

#include <algorithm>

#include "data/save/file_save_util.h"

namespace Tarnwick {

using Engine::Json;

void OpenedBoxList::LoadTreasureBox() {
    if (const Json node = Json::Parse(Quillane::FileSaveUtil::Load(FILE_NAME))) _boxArray = node[KEY_OPENED_BOX];
}

// The whole array replaces the file, so load first, or earlier finds are lost from it.
void OpenedBoxList::SaveTreasureBox(int boxID) {
    _boxArray.Add(Json().Set(std::to_string(boxID), "True"));
    Quillane::FileSaveUtil::Save(FILE_NAME, Json().Set(KEY_OPENED_BOX, _boxArray).ToString());
}

bool OpenedBoxList::IsOpenBox(int boxID) const {
    const std::string key = std::to_string(boxID);
    return std::ranges::any_of(_boxArray.Items(), [&key](const Json& entry) { return entry[key].AsBool(); });
}

}  // namespace Tarnwick
