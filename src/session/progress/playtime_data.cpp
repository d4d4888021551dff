/*
 * Counts play time and days played, and keeps them with the install and last-play dates in a JSON
 * save. Init loads the save, settles the dates and creates one updater object, whose Update calls
 * UpdatePlaytime each frame. That adds the frame's time and, once a minute, checks for a new day
 * and saves. All of it works on one global Statistics object.
 */
#include "session/progress/playtime_data.h"

#include "data/save/file_save_util.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER_AS(PlaytimeData::PlaytimeDataUpdater, "PlaytimeDataUpdater")

namespace {

constexpr double PLAYTIME_SAVE_INTERVAL = 60.0;
constexpr std::string_view KEY_PLAYTIME_DATA = "KEY_PLAYTIME_DATA";
constexpr std::string_view KEY_PLAYTIME = "KEY_PLAYTIME";
constexpr std::string_view KEY_PLAYDAY = "pd";
constexpr std::string_view KEY_INSTALLDATETIME = "idt";
constexpr std::string_view KEY_LASTPLAYDATETIME = "lpdt";

struct Statistics {
    double playtime = 0.0;  // A float would stop taking in frames after some 146 hours.
    // A reading of Time::Scaled, not a part of the total play time.
    double lastSavingTime = 0.0;
    int playDay = 0;
    DateTime installDateTime;
    DateTime lastPlayDateTime;
    Ref<PlaytimeData::PlaytimeDataUpdater> updater;
};

DateTime ReadDate(const Json& node) {
    // A date that cannot be read becomes MinValue, which Init takes for a first start when it is
    // the install date.
    return DateTime::TryParse(node.AsText()).value_or(DateTime::MinValue());
}

}  // namespace

void PlaytimeData::PlaytimeDataUpdater::Update() {
    if (_onUpdate) _onUpdate();
}

void PlaytimeData::Init() {
    Statistics& statistics = Global<Statistics>();
    Load();
    statistics.lastSavingTime = Time::Scaled();

    const bool isFirstStart = statistics.installDateTime == DateTime::MinValue();
    // Both dates are set to now, so the check below finds today already counted and the install
    // day leaves playDay at 0.
    if (isFirstStart) statistics.installDateTime = statistics.lastPlayDateTime = WallClock::Now();
    if (TryUpdatePlayday() || isFirstStart) Save();

    // The updater survives scene loads; a second one would add each frame's time twice.
    if (statistics.updater) return;
    SceneObject* object = CreateObject("PLAYTIME_DATA_UPDATER");
    Scene::KeepAcrossLoads(*object);
    statistics.updater = object->AddComponent<PlaytimeDataUpdater>();
    statistics.updater->Init(&UpdatePlaytime);
}

int PlaytimeData::GetPlaytime() {
    return Math::RoundToInt(Global<Statistics>().playtime);
}

int PlaytimeData::GetPlayDay() {
    return Global<Statistics>().playDay;
}

int PlaytimeData::GetCalendarDayFromInstall() {
    const DateTime install = Global<Statistics>().installDateTime;
    const DateTime now = WallClock::Now();
    const int wholeDays = (now - install).Days();
    // Whole days alone miss a midnight: installed on the 1st at 22:00 and asked on the 2nd at
    // 08:00, wholeDays is 0, but the day numbers 1 and 2 differ, so the result is 1.
    return install.AddDays(wholeDays).Day() != now.Day() ? wholeDays + 1 : wholeDays;
}

void PlaytimeData::Load() {
    const Json node = Json::Parse(FileSaveUtil::Load(KEY_PLAYTIME_DATA));
    // Without a save the statistics stay as they are, and on a new install that leaves the install
    // date for Init to set.
    if (!node) return;

    Statistics& statistics = Global<Statistics>();
    statistics.playtime = node[KEY_PLAYTIME].AsDouble();
    statistics.playDay = node[KEY_PLAYDAY].AsInt();
    statistics.installDateTime = ReadDate(node[KEY_INSTALLDATETIME]);
    statistics.lastPlayDateTime = ReadDate(node[KEY_LASTPLAYDATETIME]);
}

void PlaytimeData::Save() {
    const Statistics& statistics = Global<Statistics>();
    const Json node = Json::Object()
                          .Set(KEY_PLAYTIME, statistics.playtime)
                          .Set(KEY_PLAYDAY, statistics.playDay)
                          .Set(KEY_INSTALLDATETIME, statistics.installDateTime.ToString())
                          .Set(KEY_LASTPLAYDATETIME, statistics.lastPlayDateTime.ToString());
    FileSaveUtil::Save(KEY_PLAYTIME_DATA, node.ToString());
}

bool PlaytimeData::TryUpdatePlayday() {
    Statistics& statistics = Global<Statistics>();
    const DateTime now = WallClock::Now();
    // Only the dates are compared, so a second session on one day adds nothing, and a return after
    // three days away adds one.
    if (now.Date() == statistics.lastPlayDateTime.Date()) return false;

    statistics.playDay = Math::SaturatingAdd(statistics.playDay, 1);
    statistics.lastPlayDateTime = now;
    return true;
}

void PlaytimeData::UpdatePlaytime() {
    Statistics& statistics = Global<Statistics>();
    statistics.playtime += Time::Delta();
    if (Time::Scaled() < statistics.lastSavingTime + PLAYTIME_SAVE_INTERVAL) return;

    // A midnight that passes while the game runs is counted here, with the next periodic save.
    TryUpdatePlayday();
    Save();
    statistics.lastSavingTime = Time::Scaled();
}

}  // namespace Tarnwick
