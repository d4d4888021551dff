/*
 * Stores the waits and the kill counts as JSON arrays of "Kind-number" texts, and reads both back
 * through the shared LoadEntries. The time of the save is kept apart from the waits, which hold
 * only what had passed when they were written. A caller therefore needs LoadRegenData and
 * LoadElapsedTime together to know how long an enemy has waited by now. Where there is no readable
 * array, the loaders give an empty result instead of an error.
 */
#include "session/units/enemy_save_data.h"

#include "data/save/file_save_util.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick::EnemySaveData {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view FILE_NAME_SAVE_REGEN_DATA = "key_save_regen_data";
constexpr std::string_view FILE_NAME_SAVE_DATETIME = "key_save_dateTime";
constexpr std::string_view FILE_NAME_KILL_COUNT = "key_save_kill_count";
constexpr std::string_view KEY_CUR_DATETIME = "k_cur_dateTime";

/// Reads an array of "Kind-number"; none without such an array.
template <class Number>
std::optional<std::vector<std::pair<EEnemyType, Number>>> LoadEntries(std::string_view fileName) {
    const std::string text = FileSaveUtil::Load(fileName);
    const Json array = Json::Parse(text);
    // All three cases end in the same empty result; the nested choice only picks the message for
    // the log.
    if (!array.IsArray()) {
        Log::Info(text.empty() ? "[EnemyManager] - jsonData가 Null 혹은 Empty입니다."
                  : !array     ? "[EnemyManager] dataNode null입니다."
                               : "[EnemyManager] dataArr가 null입니다.");
        return std::nullopt;
    }

    std::vector<std::pair<EEnemyType, Number>> entries;
    for (const Json& item : array.Items()) {
        auto pieces = Text::Split(item.AsText(), '-');
        // Makes both indexes below valid even for a text without a hyphen. Pieces after the second
        // are dropped, so a number must not contain a hyphen itself.
        pieces.resize(2);
        const std::optional<EEnemyType> type = EnumFromName<EEnemyType>(pieces[0]);
        const std::optional<Number> number = Text::TryParse<Number>(pieces[1]);
        if (!type) {
            Log::Warning(Text::Format("{0} 타입이 없습니다.", pieces[0]));
        } else if (!number) {
            Log::Warning(Text::Format("{0}를 파싱할 수 없습니다.", pieces[1]));
        } else {
            entries.emplace_back(*type, *number);
        }
    }
    return entries;
}

}  // namespace

void SaveRegenData(const std::vector<EnemyRegenData>& datas) {
    // LoadElapsedTime counts from this moment, so the time has to be written with every save of
    // the waits.
    FileSaveUtil::Save(FILE_NAME_SAVE_DATETIME,
                       Json::Object().Set(KEY_CUR_DATETIME, WallClock::Now().ToString()).ToString());
    Log::Info("[EnemyManager] - [Save] 시간 저장을 성공했습니다.");

    Json array = Json::Array();
    // A wait keeps at most three decimals: 12.3456 seconds is stored as "Kind-12.346". A negative
    // wait is stored as 0.
    for (const EnemyRegenData& data : datas) {
        // Neither a sign nor an exponent may bring a second hyphen.
        array.Add(Text::Format("{0}-{1:0.###}", data.Type, std::max(data.GenElapsedTime, 0.0f)));
    }
    FileSaveUtil::Save(FILE_NAME_SAVE_REGEN_DATA, array.ToString());
    Log::Info("[EnemyManager] - [Save]  리젠 데이터 저장을 성공했습니다.");
}

Waits LoadRegenData() {
    Waits waits;
    if (const auto entries = LoadEntries<float>(FILE_NAME_SAVE_REGEN_DATA)) {
        // A kind may come up many times, once for each waiting enemy: "Kind-3" and "Kind-7" give
        // that kind the list 3, 7.
        for (const auto& [type, seconds] : *entries) waits[type].push_back(seconds);
        Log::Info("[EnemyManager] - [Load] 리젠 데이터 로드를 성공했습니다.");
    }
    return waits;
}

float LoadElapsedTime() {
    const std::string text = FileSaveUtil::Load(FILE_NAME_SAVE_DATETIME);
    // Missing text, a missing key and an unreadable time all end up as no value here.
    const std::optional<DateTime> savedAt = DateTime::TryParse(Json::Parse(text)[KEY_CUR_DATETIME].AsText());
    if (!savedAt) {
        Log::Info(text.empty() ? "[EnemyManager] json이 null입니다." : "[EnemyManager] node이 null입니다.");
        return 0.0f;
    }
    // Saved an hour ahead of the present clock, the difference is -3600 seconds and becomes 0, so
    // that a wait is never shortened.
    return static_cast<float>(std::max((WallClock::Now() - *savedAt).TotalSeconds(), 0.0));
}

void SaveKillCount(const KillCounts& counts) {
    Json array = Json::Array();
    for (const auto& [type, count] : counts) array.Add(Text::Format("{0}-{1}", type, count));
    FileSaveUtil::Save(FILE_NAME_KILL_COUNT, array.ToString());
    Log::Info("[EnemyManager] - [Save] 킬 카운트 데이터 저장을 성공했습니다.");
}

KillCounts LoadKillCount() {
    KillCounts counts;
    if (const auto entries = LoadEntries<int>(FILE_NAME_KILL_COUNT)) {
        for (const auto& [type, count] : *entries) {
            // The first entry of a kind wins: after "Kind-3", a later "Kind-5" is logged and the
            // count stays 3.
            if (!counts.try_emplace(type, count).second)
                Log::Warning(Text::Format("이미 {0}이 삽입되어있습니다.", type));
        }
        Log::Info("[EnemyManager] - [Load] 킬 카운트 데이터 로드를 성공했습니다.");
    }
    return counts;
}

}  // namespace Tarnwick::EnemySaveData
