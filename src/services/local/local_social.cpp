/*
 * Journals the social calls and finishes Init through the mailbox, so IsInitialized does not turn
 * true inside the Init call. When the script answers SILENT, nothing is posted: the flag is left
 * as it was and the callback never runs.
 */
#include "services/local/journal.h"
#include "services/local/mailbox.h"
#include "services/local/script.h"
#include "services/provider.h"
#include "services/social.h"

namespace Services {
namespace {

constexpr const char* SERVICE = "social";

class LocalSocial final : public Social {
public:
    bool IsInitialized() const override { return _isInitialized; }

    void Init(std::function<void()> onInitialized) override {
        Journal::Record(SERVICE, "init");
        if (Script::Current().Next("Social.init") != Script::SILENT) {
            Mailbox::Post([this, onInitialized = std::move(onInitialized)] {
                // Set before the callback, which may already ask IsInitialized.
                _isInitialized = true;
                onInitialized();
            });
        }
    }

    void ActivateApp() override { Journal::Record(SERVICE, "activateApp"); }

    void SetAdvertiserTrackingEnabled(bool enabled) override {
        Journal::Record(SERVICE, "advertiserTracking", Engine::Json().Set("enabled", enabled));
    }

private:
    bool _isInitialized = false;
};

}  // namespace

Social& Social::Current() {
    return ProvidedOr<Social, LocalSocial>();
}

}  // namespace Services
