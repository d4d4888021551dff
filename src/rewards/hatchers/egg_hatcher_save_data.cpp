/*
 * Stores a hatcher's remaining seconds and egg id together with the local moment of saving, split
 * into its date and time parts. On loading, the time passed since that moment is taken off, so
 * eggs go on hatching while the game is closed.
 */
#include "rewards/hatchers/egg_hatcher_save_data.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr const char* KEY_CUR_REGENERATE_TIME = "hatch_cur_regenerate_time";
constexpr const char* KEY_EGG_ID = "hatch_egg_id";
constexpr const char* KEY_YEAR = "hatch_year";
constexpr const char* KEY_MONTH = "hatch_month";
constexpr const char* KEY_DAY = "hatch_day";
constexpr const char* KEY_HOUR = "hatch_hour";
constexpr const char* KEY_MIN = "hatch_min";
constexpr const char* KEY_SEC = "hatch_sec";

}  // namespace

void EggHatcherSaveData::OnSave(Json& node) const {
    const DateTime now = WallClock::Now();
    node.Set(KEY_CUR_REGENERATE_TIME, CurTime).Set(KEY_EGG_ID, EggId);
    node.Set(KEY_YEAR, now.Year()).Set(KEY_MONTH, now.Month()).Set(KEY_DAY, now.Day());
    node.Set(KEY_HOUR, now.Hour()).Set(KEY_MIN, now.Minute()).Set(KEY_SEC, now.Second());
}

void EggHatcherSaveData::OnLoad(const Json& node) {
    const auto part = [&node](const char* key) { return node[key].AsInt(-1); };
    // A missing part reads as -1; where the parts make no valid date, no time is taken off.
    const auto savedAt = DateTime::TryCreate(part(KEY_YEAR), part(KEY_MONTH), part(KEY_DAY), part(KEY_HOUR),
                                             part(KEY_MIN), part(KEY_SEC));
    const float elapsed = savedAt ? static_cast<float>((WallClock::Now() - *savedAt).TotalSeconds()) : 0.0f;
    // With 300 seconds saved, 120 seconds away leave 180, and 400 seconds away leave 0 rather than
    // -100.
    CurTime = std::max(0.0f, node[KEY_CUR_REGENERATE_TIME].AsFloat() - elapsed);
    EggId = part(KEY_EGG_ID);
}

}  // namespace Tarnwick
