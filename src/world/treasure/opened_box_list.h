#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace Tarnwick {

/// The hidden boxes that the player has found, which never come back.
class OpenedBoxList {
public:
    static constexpr std::string_view FILE_NAME = "treasurebox saveData";
    static constexpr std::string_view KEY_OPENED_BOX = "KEY_OPENED_BOX";

    /// Without a readable file the list stays as it is.
    void LoadTreasureBox();
    /// Appends the box and writes the file at once.
    void SaveTreasureBox(int boxID);
    bool IsOpenBox(int boxID) const;
    /// Leaves the file alone.
    void Forget() { _boxArray = {}; }

private:
    Engine::Json _boxArray;
};

}  // namespace Tarnwick
