/*
 * Counts game events in two tallies, a total per event type and a record per type and parameter,
 * and tells listeners about each addition. `AddEventCount` is the way in for new events and
 * updates both tallies. `Save` and `Load` keep them in two separate files, with a third for the
 * data version. `Init` connects the count lookup for conditions and loads the files, and data
 * without a valid version is then topped up from the level and the quests.
 */
#include "session/counters/event_collector.h"

#include <map>

#include "data/counters/condition.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view SAVE_EVENT_COLLECTOR_DATA = "event_collector_data";
constexpr std::string_view KEY_EVENT_TYPES = "EventType";
constexpr std::string_view KEY_EVENT_COUNTS = "EventCount";

constexpr std::string_view KEY_COLLECTED_EVENT = "KEY_COLLECTED_EVENT";
constexpr std::string_view KEY_EVENT_LIST = "KEY_EVENT_LIST";
constexpr std::string_view KEY_EVENT_TYPE = "KEY_EVENT_TYPE";
constexpr std::string_view KEY_EVENT_PARAM = "KEY_EVENT_PARAM";
constexpr std::string_view KEY_LAST_INCREASED_COUNT = "KEY_LAST_INCREASED_COUNT";
constexpr std::string_view KEY_ACCUMULATED_COUNT = "KEY_ACCUMULATED_COUNT";

constexpr std::string_view KEY_VERSION = "KEY_VERSION";
// A version that is missing or cannot be parsed reads as 0, which is below this and leads to the
// renewal.
constexpr int FIRST_VERSION = 1;

// The renewal reads other classes' files as they were when it was needed.
constexpr std::string_view OPENING_DATA_FILE_NAME = "GameManagerState_Opening";
constexpr std::string_view KEY_IS_OPENING_PLAYED = "opening_is_played";
constexpr std::string_view QUEST_SAVE_DATA = "save_quest_user_data";

/// The count of one kind with one parameter.
struct EventInfo : GlobalEventInfo {
    static EventInfo Load(const Json& node) {
        // The type is stored as its number here but as its name in the file of totals. Renumbering
        // `EGlobalEventType` would therefore misread old records, and renaming a member would lose
        // its old total.
        return {{static_cast<EGlobalEventType>(node[KEY_EVENT_TYPE].AsInt()), node[KEY_EVENT_PARAM].AsInt(),
                 node[KEY_LAST_INCREASED_COUNT].AsInt(), node[KEY_ACCUMULATED_COUNT].AsInt()}};
    }

    Json Save() const {
        return Json::Object()
            .Set(KEY_EVENT_TYPE, static_cast<int>(GlobalEventType))
            .Set(KEY_EVENT_PARAM, EventParam)
            .Set(KEY_LAST_INCREASED_COUNT, LastIncreasedCount)
            .Set(KEY_ACCUMULATED_COUNT, AccumulatedCount);
    }

    void Update(int increaseCount) {
        LastIncreasedCount = increaseCount;
        // Stops at the limit of the integer instead of wrapping round, so a very high count cannot
        // turn negative.
        AccumulatedCount = Math::SaturatingAdd(AccumulatedCount, increaseCount);
    }
};

using ListenerEvent = Event<const GlobalEventInfo&>;

// The state behind the static calls of `EventCollector`. An addition has to reach both
// `eventCountSet` and `eventInfosByTypeAndParam`, since each is queried and saved on its own.
struct Counters {
    int dataVersion = 0;
    OrderedMap<EGlobalEventType, int> eventCountSet;
    OrderedMap<EGlobalEventType, OrderedMap<int, EventInfo>> eventInfosByTypeAndParam;
    // Listeners for one event type. Those in `integratedEvent` hear of additions of all types.
    std::map<EGlobalEventType, ListenerEvent> listenerSet;
    ListenerEvent integratedEvent;

    /// Returns the new total.
    int AddToTotal(EGlobalEventType type, int count) {
        int& total = eventCountSet[type];
        return total = Math::SaturatingAdd(total, count);
    }
};

bool LoadTotals(Counters& counters) {
    const std::string text = FileSaveUtil::Load(SAVE_EVENT_COLLECTOR_DATA);
    if (text.empty()) {
        Log::Info("[EventCollector] dataJson이 Null 혹은 Empty입니다.");
        return false;
    }
    const Json data = Json::Parse(text);
    if (!data.IsObject()) {
        Log::Info("[EventCollector] eventCollectorData가 null입니다.");
        return false;
    }

    // Cleared only after the text has proved readable, so a failed load leaves the counts in
    // memory as they were.
    counters.eventCountSet.clear();
    const auto names = data[KEY_EVENT_TYPES].Items();
    const auto counts = data[KEY_EVENT_COUNTS].Items();
    // Names and counts belong together by position. With 3 names and 2 counts, the third name is
    // left out.
    for (std::size_t i = 0; i < std::min(names.size(), counts.size()); ++i) {
        const std::optional<EGlobalEventType> type = EnumFromName<EGlobalEventType>(names[i].AsText());
        if (!type) {
            Log::Info("[EventCollector] " + names[i].AsText() + "에 해당하는 이벤트 타입이 없습니다.");
            // A name that the enum no longer has is skipped, and the rest still load.
            continue;
        }
        const int count = counts[i].AsInt();
        // A stored total is announced like a fresh addition: a saved 12 reaches the type's
        // listeners as count 12 and total 12, with parameter 0. Integrated listeners are not told.
        // Whoever registers before `Load` must expect this call.
        const GlobalEventInfo info{*type, 0, count, counters.AddToTotal(*type, count)};
        counters.listenerSet[*type].Raise(info);
    }
    return true;
}

bool LoadRecords(Counters& counters) {
    const std::string text = FileSaveUtil::Load(KEY_COLLECTED_EVENT);
    if (text.empty()) {
        Log::Info("[EventCollector] collectedEventJson이 Null 혹은 Empty입니다.");
        return false;
    }
    const Json data = Json::Parse(text);
    if (!data[KEY_EVENT_LIST].IsArray()) {
        Log::Info("[EventCollector] jsonArray가 Null 혹은 Empty입니다.");
        return false;
    }

    counters.eventInfosByTypeAndParam.clear();
    for (const Json& node : data[KEY_EVENT_LIST].Items()) {
        const EventInfo info = EventInfo::Load(node);
        // For a repeated pair of type and parameter, the first record in the file stays and the
        // later one is dropped.
        if (!counters.eventInfosByTypeAndParam[info.GlobalEventType].try_emplace(info.EventParam, info).second) {
            Log::Warning("이미 존재하는 이벤트 정보입니다.");
        }
    }
    return true;
}

}  // namespace

void EventCollector::Init() {
    // Conditions get their counts through this function pointer, which spares the data layer a
    // dependency on this class. It is set before `Load`, because loading already calls listeners.
    Condition::GetCountFromEventCollector() = &GetEventCountWithParam;
    Load();
}

void EventCollector::AddEventCount(EGlobalEventType eventType, int count, int eventParam) {
    Counters& counters = Global<Counters>();
    // The accumulated count sent to listeners is the total of the type, not that of the parameter.
    // If quest 3 and then quest 7 are received, the second event carries 2, while the record for
    // quest 7 holds 1.
    const IEventInfo info{eventType, eventParam, count, counters.AddToTotal(eventType, count)};
    auto& records = counters.eventInfosByTypeAndParam[eventType];
    // `try_emplace` makes an empty record for a new parameter and leaves an existing one as it is,
    // so `Update` adds to the right one in both cases.
    records.try_emplace(eventParam, EventInfo{{eventType, eventParam}}).first->second.Update(count);

    // Raised after both tallies have changed, so a listener that asks for a count gets the new
    // one. Integrated listeners come first, then those of the type.
    counters.integratedEvent.Raise(info);
    counters.listenerSet[eventType].Raise(info);
}

int EventCollector::GetEventCount(EGlobalEventType eventType) {
    const int* total = Global<Counters>().eventCountSet.TryGet(eventType);
    // Zero for a type that has not been counted yet.
    return total ? *total : 0;
}

int EventCollector::GetEventCountWithParam(EGlobalEventType eventType, int eventParam) {
    const auto* records = Global<Counters>().eventInfosByTypeAndParam.TryGet(eventType);
    const EventInfo* record = records ? records->TryGet(eventParam) : nullptr;
    // Zero as well when the type is known but this parameter is not.
    return record ? record->AccumulatedCount : 0;
}

void EventCollector::RegistListener(EGlobalEventType eventType, Listener listener) {
    Global<Counters>().listenerSet[eventType].Add(std::move(listener));
}

void EventCollector::UnregistListener(EGlobalEventType eventType, const Listener& listener) {
    Global<Counters>().listenerSet[eventType].RemoveAll(listener);
}

void EventCollector::RegistIntegratedListener(Listener listener) {
    Global<Counters>().integratedEvent.Add(std::move(listener));
}

void EventCollector::UnregistIntegratedListener(const Listener& listener) {
    Global<Counters>().integratedEvent.RemoveAll(listener);
}

void EventCollector::Save() {
    const Counters& counters = Global<Counters>();
    // An empty tally is not written, so a file that could not be read is not replaced by an empty
    // one.
    if (!counters.eventCountSet.empty()) {
        Json names = Json::Array();
        Json counts = Json::Array();
        for (const auto& [type, total] : counters.eventCountSet) {
            names.Add(EnumName(type));
            counts.Add(total);
        }
        const Json data = Json::Object().Set(KEY_EVENT_TYPES, names).Set(KEY_EVENT_COUNTS, counts);
        FileSaveUtil::Save(SAVE_EVENT_COLLECTOR_DATA, data.ToString(Json::Style::Plain));
    }
    if (!counters.eventInfosByTypeAndParam.empty()) {
        Json list = Json::Array();
        for (const auto& [type, records] : counters.eventInfosByTypeAndParam) {
            for (const auto& [param, record] : records) list.Add(record.Save());
        }
        FileSaveUtil::Save(KEY_COLLECTED_EVENT, Json::Object().Set(KEY_EVENT_LIST, list).ToString());
    }
    FileSaveUtil::Save(KEY_VERSION, std::to_string(counters.dataVersion));
    Log::Info("[EventCollector] - [Save] 세이브를 성공했습니다.");
}

void EventCollector::Load() {
    Counters& counters = Global<Counters>();
    const int version = Text::TryParse<int>(FileSaveUtil::Load(KEY_VERSION)).value_or(0);
    // Raised to at least the first version in memory, so the next `Save` writes a valid number.
    // The choice to renew below uses the version as it was read.
    counters.dataVersion = std::max(version, FIRST_VERSION);

    // Each is read even without the other, or the next save would write over the one that is still good.
    const bool hasTotals = LoadTotals(counters);
    const bool hasRecords = LoadRecords(counters);
    // The renewal compares against the loaded records, so it runs only when both files could be
    // read.
    if (!hasTotals || !hasRecords) return;
    if (version < FIRST_VERSION) RenewSaveData();
    Log::Info("[EventCollector] - [Load] 로드를 성공했습니다.");
}

// Brings counts up to what the opening, level and quest data imply. It goes through
// `AddEventCount`, so totals, records and listeners all take part.
void EventCollector::RenewSaveData() {
    // A damaged version file also leads here, and must not double what has been counted.
    const auto topUp = [](EGlobalEventType type, int count, int param) {
        // Adds just the difference: with level 5 and 3 already counted, 2 are added, and a second
        // run adds nothing. A negative count is taken as 0, so no more than `count` is added.
        const int counted = std::max(GetEventCountWithParam(type, param), 0);
        if (counted < count) AddEventCount(type, count - counted, param);
    };
    if (Json::Parse(FileSaveUtil::Load(OPENING_DATA_FILE_NAME))[KEY_IS_OPENING_PLAYED].AsBool()) {
        topUp(EGlobalEventType::LevelUp, UserData::Level(), 0);
    }

    const Json quests = Json::Parse(FileSaveUtil::Load(QUEST_SAVE_DATA));
    for (const Json& id : quests["CompletedQuestID"].Items()) {
        // A completed quest must have been received first, so it counts for both events, with the
        // quest's id as the parameter.
        topUp(EGlobalEventType::ReceiveQuest, 1, id.AsInt());
        topUp(EGlobalEventType::CompleteQuest, 1, id.AsInt());
    }
    for (const Json& id : quests["ActiveQuestID"].Items()) {
        // An active quest has been received but not completed. If its id is also among the
        // completed ones, `topUp` finds it counted and adds nothing.
        topUp(EGlobalEventType::ReceiveQuest, 1, id.AsInt());
    }
}

}  // namespace Tarnwick
