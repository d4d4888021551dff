/*
 * Writes analytics calls to the journal and measures named timers. No event depends on Start,
 * which is only recorded itself. The timer calls share RecordTimer, which journals the call and
 * then looks up the key; StartTimer puts a fresh Stopwatch in the map, PauseTimer and ResumeTimer
 * act on it, and StopTimer reads it and removes it.
 */
#include <map>

#include "engine/core/time.h"
#include "services/local/journal.h"
#include "services/product_analytics.h"

namespace Services {
namespace {

using Engine::Json;

constexpr const char* SERVICE = "productAnalytics";

/// Counts real time while it runs.
class Stopwatch {
public:
    void Resume() {
        // Resuming a running watch must not move its start, or the time since that start would be
        // lost.
        if (!_runningSince) {
            _runningSince = Engine::Time::Real();
        }
    }

    void Pause() {
        // A paused watch has no start, so a second Pause adds nothing.
        if (_runningSince) {
            _seconds += Engine::Time::Real() - *_runningSince;
            _runningSince.reset();
        }
    }

    std::int64_t Stop() {
        // Closes a running stretch first, so that _seconds holds the whole time. Stretches of 1.5
        // and 0.25 seconds around a pause give 1750; fractions of a millisecond are cut off.
        Pause();
        return static_cast<std::int64_t>(_seconds * 1000.0);
    }

private:
    double _seconds = 0.0;
    // A new watch is already running, which is why StartTimer needs no Resume.
    std::optional<double> _runningSince = Engine::Time::Real();
};

class LocalProductAnalytics final : public ProductAnalytics {
public:
    void UseApplicationBuildNumber() override { Journal::Record(SERVICE, "autoBuildNumber"); }
    void Start() override { Journal::Record(SERVICE, "start"); }
    void EnableAutomaticAdRevenue() override { Journal::Record(SERVICE, "autoAdRevenue"); }

    void SetCustomDimension01(const std::string& value) override {
        Journal::Record(SERVICE, "customDimension01", Json().Set("value", value));
    }

    void AdEvent(const ProductAdEvent& event) override {
        Json arguments = Json()
                             .Set("action", Engine::EnumName(event.action))
                             .Set("type", Engine::EnumName(event.type))
                             .Set("sdk", event.sdkName)
                             .Set("placement", Journal::OrNull(event.placement));
        // Unset reason and duration leave their keys out of the entry, while placement is written
        // through OrNull whether set or not.
        if (event.reason) {
            arguments.Set("reason", Engine::EnumName(*event.reason));
        }
        if (event.durationMs) {
            arguments.Set("durationMs", *event.durationMs);
        }
        Journal::Record(SERVICE, "ad", std::move(arguments));
    }

    void ProgressionEvent(EProgressionStatus status, const std::vector<std::string>& steps,
                          std::optional<int> score) override {
        Journal::Record(SERVICE, "progression",
                        Json()
                            .Set("status", Engine::EnumName(status))
                            .Set("steps", Json::ArrayOf(steps))
                            .Set("score", Journal::OrNull(score)));
    }

    void DesignEvent(const std::string& id, std::optional<float> value) override {
        Journal::Record(SERVICE, "design", Json().Set("id", id).Set("value", Journal::OrNull(value)));
    }

    void ResourceEvent(EResourceFlow flow, const std::string& currency, float amount, const OptionalText& itemType,
                       const std::string& itemId) override {
        Journal::Record(SERVICE, "resource",
                        Json()
                            .Set("flow", Engine::EnumName(flow))
                            .Set("currency", currency)
                            .Set("amount", amount)
                            .Set("itemType", Journal::OrNull(itemType))
                            .Set("itemId", itemId));
    }

    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType) override {
        Journal::Record(SERVICE, "business",
                        Json()
                            .Set("currency", currency)
                            .Set("amount", amount)
                            .Set("itemType", itemType)
                            .Set("itemId", itemId)
                            .Set("cartType", cartType));
    }

    void StartTimer(const std::string& key) override {
        RecordTimer("startTimer", key);
        // A key in use is started again from zero, whatever time it had gathered.
        _timers[key] = Stopwatch();
    }

    void PauseTimer(const std::string& key) override {
        if (Stopwatch* timer = RecordTimer("pauseTimer", key)) {
            timer->Pause();
        }
    }

    void ResumeTimer(const std::string& key) override {
        if (Stopwatch* timer = RecordTimer("resumeTimer", key)) {
            timer->Resume();
        }
    }

    std::int64_t StopTimer(const std::string& key) override {
        Stopwatch* timer = RecordTimer("stopTimer", key);
        // The time must be read before erase, which destroys the watch that the pointer refers to.
        // A key without a timer gives 0, and so does a second stop in a row.
        const std::int64_t milliseconds = timer != nullptr ? timer->Stop() : 0;
        _timers.erase(key);
        return milliseconds;
    }

private:
    /// Returns the timer that the call names, if there is one.
    Stopwatch* RecordTimer(const char* call, const std::string& key) {
        // The call is journalled before the lookup, so one with an unknown key leaves an entry
        // too.
        Journal::Record(SERVICE, call, Json().Set("key", key));
        const auto found = _timers.find(key);
        // The pointer stays valid until the key is erased, since std::map does not move its
        // elements.
        return found == _timers.end() ? nullptr : &found->second;
    }

    std::map<std::string, Stopwatch> _timers;
};

}  // namespace

ProductAnalytics& ProductAnalytics::Current() {
    return ProvidedOr<ProductAnalytics, LocalProductAnalytics>();
}

}  // namespace Services
