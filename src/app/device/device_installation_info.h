#pragma once

#include "engine/core/date_time.h"

namespace Quillane {

/// When the game was first run, and on which local dates it has been started since. Loaded on first use.
class DeviceInstallationInfo {
public:
    static constexpr const char* InfoFileName = "device_installation_info.json";

    static Engine::DateTime InstallationDate();
    static void SetInstallationDate(Engine::DateTime date);

    /// Adds today, and saves if it is new.
    static void RecordAccessDate();

    /// The midnights since the installation.
    static int GetDaysSinceInstallation();
    /// The recorded dates after the first.
    static int GetActiveDaysCount();
};

}  // namespace Quillane
