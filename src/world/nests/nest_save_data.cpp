/*
 * Turns a nest's progress into JSON and back, and lets its countdown run on between the two. Save
 * writes the remaining seconds beside a calendar stamp; Load subtracts the time since that stamp.
 */
#include "world/nests/nest_save_data.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace Tarnwick {

using namespace Engine;

namespace {

// Save and Load share these names, and they are the file format: renaming one cuts off the values
// in existing saves.
constexpr std::string_view KEY_EGG_GENERATE_ORDER = "nest_egg_generate_order";
constexpr std::string_view KEY_CUR_REGENERATE_TIME = "nest_cur_regenerate_time";
constexpr std::string_view KEY_YEAR = "nest_year";
constexpr std::string_view KEY_MONTH = "nest_month";
constexpr std::string_view KEY_DAY = "nest_day";
constexpr std::string_view KEY_HOUR = "nest_hour";
constexpr std::string_view KEY_MIN = "nest_min";
constexpr std::string_view KEY_SEC = "nest_sec";

}  // namespace

Json NestSaveData::Save() const {
    // Read once, so that the six fields belong to the same moment even when a minute or a year
    // turns.
    const DateTime now = WallClock::Now();
    Json node;
    node.Set(KEY_EGG_GENERATE_ORDER, EggGenerateOrder).Set(KEY_CUR_REGENERATE_TIME, CurTime);
    node.Set(KEY_YEAR, now.Year()).Set(KEY_MONTH, now.Month()).Set(KEY_DAY, now.Day());
    node.Set(KEY_HOUR, now.Hour()).Set(KEY_MIN, now.Minute()).Set(KEY_SEC, now.Second());
    return node;
}

void NestSaveData::Load(const Json& node) {
    EggGenerateOrder = std::max(0, node[KEY_EGG_GENERATE_ORDER].AsInt());
    const auto savedAt = DateTime::TryCreate(node[KEY_YEAR].AsInt(), node[KEY_MONTH].AsInt(), node[KEY_DAY].AsInt(),
                                             node[KEY_HOUR].AsInt(), node[KEY_MIN].AsInt(), node[KEY_SEC].AsInt());
    CurTime = 0;
    const float savedTime = node[KEY_CUR_REGENERATE_TIME].AsFloat();
    // A clock set back lengthens a countdown, but it must not take away an egg that has already grown.
    if (!savedAt || savedTime <= 0) return;
    const auto elapsed = static_cast<float>((WallClock::Now() - *savedAt).TotalSeconds());
    // With 300 saved, 120 elapsed seconds leave 180 and 400 leave 0. A clock set back by 60 gives
    // 360.
    CurTime = std::max(0.0f, savedTime - elapsed);
}

}  // namespace Tarnwick
