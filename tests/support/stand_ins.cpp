#include "support/stand_ins.h"

#include <fstream>

#include "services/local/journal.h"
#include "services/local/script.h"

namespace Testing {

using Engine::Json;

void ScriptVideo(EVideo outcome) {
    // Indexed by the enum's value, so the order must follow `EVideo`: `ClosedEarly` is 1 and picks
    // "closed-early".
    constexpr const char* OUTCOMES[] = {"", "closed-early", "display-failure"};
    Services::Script::Current().Queue("Rewarded.show", OUTCOMES[static_cast<int>(outcome)]);
}

std::vector<Json> JournalCalls(std::string_view service, std::string_view call) {
    std::vector<Json> calls;
    // If the file cannot be opened, the first read fails and the list stays empty.
    std::ifstream journal(Services::Journal::FilePath());
    for (std::string line; std::getline(journal, line);) {
        const Json entry = Json::Parse(line);
        if (entry["service"].AsText() == service && entry["call"].AsText() == call) calls.push_back(entry["arguments"]);
    }
    return calls;
}

std::vector<std::string> JournalValues(std::string_view service, std::string_view call, std::string_view argument) {
    std::vector<std::string> values;
    for (const Json& arguments : JournalCalls(service, call)) values.push_back(arguments[argument].AsText());
    return values;
}

std::vector<Json> AnalyticsEvents(std::string_view name) {
    std::vector<Json> events;
    for (const Json& event : JournalCalls("liveOps", "event")) {
        if (event["name"].AsText() == name) events.push_back(event["parameters"]);
    }
    return events;
}

std::vector<std::string> VideosShown() {
    std::vector<std::string> placements;
    for (const Json& show : JournalCalls("mediation", "show")) {
        if (show["format"].AsText() == "Rewarded") placements.push_back(show["placement"].AsText());
    }
    return placements;
}

void ClearJournal() {
    std::error_code missing;
    // The overload with an error code does not throw when there is no journal yet.
    std::filesystem::resize_file(Services::Journal::FilePath(), 0, missing);
}

}  // namespace Testing
