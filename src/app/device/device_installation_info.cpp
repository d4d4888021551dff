/*
 * Keeps the installation date and the distinct access dates in one process-wide record. A first
 * run, or a file without a readable date, stamps the current time and saves at once. Access dates
 * are compared as text, so several starts on one day leave one entry.
 */
#include "app/device/device_installation_info.h"

#include <algorithm>
#include <vector>

#include "app/device/json_file.h"
#include "engine/core/global.h"

namespace Quillane {
namespace {

using namespace Engine;

struct Installation {
    Installation() {
        LoadInfo();
        // `LoadInfo` leaves the date untouched when it fails, so the minimum value means that
        // nothing was loaded.
        if (date == DateTime::MinValue()) {
            date = WallClock::Now();
            SaveInfo();
        }
    }

    void LoadInfo() {
        const Json record = file.Load();
        if (!record) return;
        const std::optional<DateTime> stored = DateTime::TryParse(record["installationDate"].AsText());
        if (!stored) return file.ReportLoadFailure("The installation date is not a date.");

        date = *stored;
        // Going through `Add` drops dates that the file holds twice.
        for (const Json& accessed : record["accessedDates"].Items()) Add(accessed.AsText());
    }

    void SaveInfo() const {
        file.Save(
            Json().Set("installationDate", date.ToString("o")).Set("accessedDates", Json::ArrayOf(accessedDates)));
    }

    /// False when the date is there already.
    bool Add(const std::string& accessed) {
        if (std::ranges::find(accessedDates, accessed) != accessedDates.end()) return false;
        accessedDates.push_back(accessed);
        return true;
    }

    JsonFile file{
        DeviceInstallationInfo::InfoFileName,
        {"Failed to load device installation info: ", "Failed to save device installation info: ", ELogLevel::Error}};
    DateTime date;
    std::vector<std::string> accessedDates;
};

}  // namespace

DateTime DeviceInstallationInfo::InstallationDate() {
    return Global<Installation>().date;
}

void DeviceInstallationInfo::SetInstallationDate(DateTime date) {
    Global<Installation>().date = date;
}

void DeviceInstallationInfo::RecordAccessDate() {
    Installation& installation = Global<Installation>();
    if (installation.Add(WallClock::Now().ToString("yyyy-MM-dd"))) installation.SaveInfo();
}

int DeviceInstallationInfo::GetDaysSinceInstallation() {
    // Dates are compared without their times: installed at 23:50 and asked at 00:10, this gives 1.
    return (WallClock::Today() - InstallationDate().Date()).Days();
}

int DeviceInstallationInfo::GetActiveDaysCount() {
    // Three dates give 2; an empty list, before the first `RecordAccessDate`, gives -1.
    return static_cast<int>(Global<Installation>().accessedDates.size()) - 1;
}

}  // namespace Quillane
