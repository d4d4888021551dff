/*
 * Implements analytics on the device: calls are written to the journal, and the script decides how
 * the dependency check ends. Events get no reply, so `LogEvent` does not consult the script.
 */
#include "services/app_analytics.h"
#include "services/local/journal.h"
#include "services/local/script.h"

namespace Services {
namespace {

using Engine::Json;

constexpr const char* SERVICE = "appAnalytics";

// Has one overload for each alternative of `EventParameter::value`, so whole numbers stay whole
// and absent text becomes null.
struct ToJson {
    Json operator()(const OptionalText& text) const { return Journal::OrNull(text); }
    Json operator()(std::int64_t number) const { return number; }
    Json operator()(double number) const { return number; }
};

class LocalAppAnalytics final : public AppAnalytics {
public:
    void CheckDependencies(std::function<void(const std::string&)> onChecked) override {
        Journal::Record(SERVICE, "checkDependencies");
        const std::string outcome = Script::Current().Next("AppAnalytics.check");
        // An empty outcome reports `AVAILABLE`, `SILENT` leaves the caller without an answer, and
        // other text is passed on as the status. The callback runs before this method returns.
        if (outcome != Script::SILENT) {
            onChecked(outcome.empty() ? AVAILABLE : outcome);
        }
    }

    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        // Pairs and not an object, because a name may come twice.
        Json pairs = Json::Array();
        for (const EventParameter& parameter : parameters) {
            // Values `level` 3 and `level` 4 become `[["level",3],["level",4]]`; as an object's
            // keys they would collide.
            pairs.Add(Json().Add(parameter.name).Add(std::visit(ToJson{}, parameter.value)));
        }
        Journal::Record(SERVICE, "event", Json().Set("name", name).Set("parameters", std::move(pairs)));
    }
};

}  // namespace

AppAnalytics& AppAnalytics::Current() {
    return ProvidedOr<AppAnalytics, LocalAppAnalytics>();
}

}  // namespace Services
