/*
 * Keeps the counts of deaths and revives in a JSON file. Load rebuilds the record, CountDeath
 * starts a new day's counts when the date has changed, and Save writes the numbers with the date
 * split into year, month and day.
 */
#include "session/states/fail_save_data.h"

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view SAVE_FILE_NAME = "fail_save_data";

}  // namespace

FailSaveData FailSaveData::Load() {
    const Json node = Json::Parse(FileSaveUtil::Load(SAVE_FILE_NAME));
    if (!node) {
        Log::Info("[GameManagerState_Fail] - [Load] No deaths are on record.");
        return {};
    }
    // The parts may not form a date, such as a month of 13. The earliest date then stands in,
    // which differs from today, so CountDeath resets the daily counts.
    const auto date = DateTime::TryCreate(node["y"].AsInt(), node["m"].AsInt(), node["d"].AsInt());
    const auto count = [&node](std::string_view key) { return std::max(node[key].AsInt(), 0); };
    // The values go by position and must follow the order of the struct's fields.
    return {count("rc"), count("tfc"), count("fc"), count("rvsc"), date.value_or(DateTime::MinValue())};
}

void FailSaveData::Save() const {
    const DateTime today = WallClock::Today();
    const Json node = Json::Object()
                          .Set("rc", ReviveCount)
                          .Set("tfc", TotalFailCount)
                          .Set("fc", FailCnt)
                          .Set("rvsc", ReviveViewShowingCnt)
                          .Set("y", today.Year())
                          .Set("m", today.Month())
                          .Set("d", today.Day());
    FileSaveUtil::Save(SAVE_FILE_NAME, node.ToString());
}

void FailSaveData::CountDeath() {
    // Only the total survives a change of day. With 2 deaths yesterday and 9 in all, the next
    // death gives 1 and 10, and the revives and offers return to 0.
    if (Date != WallClock::Today()) *this = {.TotalFailCount = TotalFailCount, .Date = WallClock::Today()};
    FailCnt = Math::SaturatingAdd(FailCnt, 1);
    TotalFailCount = Math::SaturatingAdd(TotalFailCount, 1);
}

}  // namespace Tarnwick
