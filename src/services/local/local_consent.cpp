/*
 * Plays the consent dialogue from a script, without showing anything. `Update` settles whether
 * consent is needed, `LoadForm` hands out a form, and the form's `Show` records the player's
 * answer. The form writes to the status held by the consent object, so `Status` reflects the
 * answer as soon as the form is dismissed.
 */
#include "engine/core/enum.h"
#include "services/consent.h"
#include "services/local/journal.h"
#include "services/local/mailbox.h"
#include "services/local/script.h"
#include "services/provider.h"

namespace Services {
namespace {

using Engine::Json;

constexpr const char* SERVICE = "consent";

/// A form that nobody sees: the script says how the player answers.
class LocalConsentForm final : public ConsentForm {
public:
    // Keeps a reference to the status of the `LocalConsent` that made the form, so that object
    // must outlive it.
    explicit LocalConsentForm(EConsentStatus& status) : _status(status) {}

    void Show(ConsentCallback onDismissed) override {
        Journal::Record(SERVICE, "showForm");
        const std::string outcome = Script::Current().Next("Consent.show");
        if (outcome == Script::SILENT) {
            return;
        }
        // Captures the status itself and not the form, so the form may be destroyed before the
        // posted answer runs.
        Mailbox::Post([&status = _status, outcome, onDismissed = std::move(onDismissed)] {
            // An error leaves the status as it was, so consent that was required stays required.
            if (outcome == "error") {
                onDismissed(ConsentError{"The form could not be shown."});
                return;
            }
            // The status changes before the callback, which can therefore read the new value.
            // `refused` goes back to `Required`; other outcomes, the empty one included, count as
            // agreement.
            status = outcome == "refused" ? EConsentStatus::Required : EConsentStatus::Obtained;
            onDismissed(std::nullopt);
        });
    }

private:
    EConsentStatus& _status;
};

/// Nothing leaves the device, so by default no consent is needed.
class LocalConsent final : public Consent {
public:
    void Reset() override {
        Journal::Record(SERVICE, "reset");
        _status = EConsentStatus::Unknown;
    }

    void Update(const ConsentRequest& request, ConsentCallback onUpdated) override {
        Journal::Record(SERVICE, "update",
                        Json()
                            .Set("underAge", request.tagForUnderAgeOfConsent)
                            .Set("geography", Engine::EnumName(request.geography))
                            .Set("testDevices", Json::ArrayOf(request.testDeviceIds)));
        const std::string outcome = Script::Current().Next("Consent.update");
        // An empty outcome gives `NotRequired` and `required` gives `Required`. Other text is
        // reported as an error, and after that or `SILENT` the status keeps its old value.
        if (outcome.empty() || outcome == "required") {
            _status = outcome.empty() ? EConsentStatus::NotRequired : EConsentStatus::Required;
            onUpdated(std::nullopt);
        } else if (outcome != Script::SILENT) {
            onUpdated(ConsentError{outcome});
        }
    }

    EConsentStatus Status() const override { return _status; }

    void LoadForm(FormCallback onLoaded) override {
        Journal::Record(SERVICE, "loadForm");
        const std::string outcome = Script::Current().Next("Consent.load");
        if (outcome.empty()) {
            // Handed over inside the call, whereas the form's own answer is posted. The status
            // plays no part here: a form is given even if none is required.
            onLoaded(std::make_shared<LocalConsentForm>(_status), std::nullopt);
        } else if (outcome != Script::SILENT) {
            onLoaded(nullptr, ConsentError{outcome});
        }
    }

private:
    // Held in memory only, so each run of the game starts at `Unknown` until `Update` succeeds.
    EConsentStatus _status = EConsentStatus::Unknown;
};

}  // namespace

Consent& Consent::Current() {
    return ProvidedOr<Consent, LocalConsent>();
}

}  // namespace Services
