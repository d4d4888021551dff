/*
 * Answers the live-operations calls locally: events go to the journal, remote values come from the
 * script, and the update handler is called through the mailbox. Init settles its result inside the
 * call, while the handler given to OnRemoteConfigsUpdated runs in a later delivery. Each of these
 * two calls takes one outcome from the script, which decides whether and when the answer comes.
 */
#include "services/live_ops.h"
#include "services/local/journal.h"
#include "services/local/mailbox.h"
#include "services/local/script.h"

namespace Services {
namespace {

using Engine::Json;

constexpr const char* SERVICE = "liveOps";

/// Long enough for the start-up to have stopped waiting.
constexpr double LATE_SECONDS = 8.0;

class LocalLiveOps final : public LiveOps {
public:
    void Init() override {
        Journal::Record(SERVICE, "init");
        // Any outcome but SILENT counts as success, and the flag is settled as soon as Init
        // returns. A later Init sets it afresh from the next outcome.
        _isInitialized = Script::Current().Next("LiveOps.init") != Script::SILENT;
    }

    bool IsInitialized() const override { return _isInitialized; }

    void OnRemoteConfigsUpdated(std::function<void()> handler) override {
        Journal::Record(SERVICE, "onRemoteConfigsUpdated");
        const std::string outcome = Script::Current().Next("LiveOps.update");
        // An empty outcome posts the handler once without delay, "late" posts it once after 8
        // seconds, and "twice" does both. Any other text, SILENT among them, posts nothing.
        if (outcome.empty() || outcome == "twice") {
            // The handler is copied here, not moved, because "twice" needs it again below.
            Mailbox::Post(handler);
        }
        if (outcome == "late" || outcome == "twice") {
            Mailbox::Post(handler, LATE_SECONDS);
        }
    }

    std::string RemoteValue(const std::string& key, const std::string& fallback) const override {
        // The fallback is used only when the script has no such key; a scripted empty text is
        // returned as it stands.
        return Script::Current().RemoteValue(key).value_or(fallback);
    }

    void CustomEvent(const std::string& name, const LiveOpsParameters& parameters) override {
        Json values = Json::Object();
        for (const auto& [key, value] : parameters) {
            values.Set(key, Journal::OrNull(value));
        }
        Journal::Record(SERVICE, "event", Json().Set("name", name).Set("parameters", std::move(values)));
    }

    void ProgressionEvent(ELiveOpsProgress status, const std::string& environment, const std::string& stage,
                          const OptionalText& value) override {
        Journal::Record(SERVICE, "progression",
                        Json()
                            .Set("status", Engine::EnumName(status))
                            .Set("environment", environment)
                            .Set("stage", stage)
                            .Set("value", Journal::OrNull(value)));
    }

    void AdEvent(ELiveOpsAdType type, const OptionalText& location) override {
        Journal::Record(SERVICE, "ad",
                        Json().Set("type", Engine::EnumName(type)).Set("location", Journal::OrNull(location)));
    }

    void PurchaseEvent(const std::string& store, const std::string& currency, float amount, const std::string& itemId,
                       const std::string& category) override {
        Journal::Record(SERVICE, "purchase",
                        Json()
                            .Set("store", store)
                            .Set("currency", currency)
                            .Set("amount", amount)
                            .Set("itemId", itemId)
                            .Set("category", category));
    }

private:
    bool _isInitialized = false;
};

}  // namespace

LiveOps& LiveOps::Current() {
    return ProvidedOr<LiveOps, LocalLiveOps>();
}

}  // namespace Services
