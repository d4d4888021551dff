#pragma once

#include <optional>

namespace Tarnwick {

/// What is written about a zone.
struct ZoneInfo {
    int ID = -1;
    bool IsLock = true;
};

/// The save file of one zone.
struct ZoneSaveData {
    int ID = -1;
    bool IsLock = true;

    static void Save(ZoneInfo info);
    /// None when the zone has no file, or the file is not JSON.
    static std::optional<ZoneSaveData> Load(int zoneId);
};

}  // namespace Tarnwick
