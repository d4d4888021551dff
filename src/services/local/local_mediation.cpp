/*
 * Plays the part of an ad network with one slot per format, which holds the listener and the
 * loading and ready flags. Load and CreateView go through Fill, which asks the script for an
 * outcome and posts the result; Show uses up the ready flag and posts a message that opens the
 * card through Present. Listeners are called from the mailbox, through Notify. The ad unit is
 * recorded and passed on but does not select the slot, so units of one format share their state.
 */
#include <map>

#include "services/local/journal.h"
#include "services/local/mailbox.h"
#include "services/local/placeholder_ad_card.h"
#include "services/local/script.h"
#include "services/mediation.h"
#include "services/provider.h"

namespace Services {
namespace {

using Engine::EnumName;
using Engine::Json;

constexpr const char* SERVICE = "mediation";
constexpr const char* NETWORK_NAME = "Placeholder";
constexpr double SLOW_LOAD_SECONDS = 2.0;
constexpr double EARLY_CLOSE_SECONDS = 1.0;
constexpr double LATE_REWARD_SECONDS = 0.3;

/// Fills every request at once with a placeholder card. Banners and rectangles load, but are never drawn.
class LocalMediation final : public Mediation {
public:
    void SetSdkKey(const std::string&) override {
        // The key itself stays out of the journal; only the HIDDEN mark is written.
        Journal::Record(SERVICE, "sdkKey", Json().Set("key", Journal::HIDDEN));
    }

    void Start(std::function<void()> onReady) override {
        Journal::Record(SERVICE, "start");
        if (Script::Current().Next("Mediation.start") != Script::SILENT) Mailbox::Post(std::move(onReady));
    }

    void SetVerboseLogging(bool verbose) override { RecordFlag("verboseLogging", verbose); }
    void ShowDebugger() override { Journal::Record(SERVICE, "showDebugger"); }
    void SetHasUserConsent(bool hasConsent) override { RecordFlag("userConsent", hasConsent); }
    void SetIsAgeRestrictedUser(bool isRestricted) override { RecordFlag("ageRestricted", isRestricted); }
    void SetDoNotSell(bool doNotSell) override { RecordFlag("doNotSell", doNotSell); }

    void Listen(EAdFormat format, Listener listener) override { _slots[format].listener = std::move(listener); }

    void Load(EAdFormat format, const std::string& adUnitId) override {
        Journal::Record(SERVICE, "load", Describe(format, adUnitId));
        Fill(format, adUnitId);
    }

    bool IsReady(EAdFormat format, const std::string&) const override {
        // A format without a slot counts as not ready. The lookup uses find because operator[]
        // would insert, which a const map does not allow.
        const auto slot = _slots.find(format);
        return slot != _slots.end() && slot->second.isReady;
    }

    void Show(EAdFormat format, const std::string& adUnitId, const std::string& placement) override {
        Journal::Record(SERVICE, "show", Describe(format, adUnitId).Set("placement", placement));
        // The ad is used up here, before the message is delivered, so of two Show calls after one
        // Load the second captures false. A SILENT outcome uses the ad up as well.
        const bool wasReady = std::exchange(_slots[format].isReady, false);
        const std::string outcome = Script::Current().Next(EnumName(format) + ".show");
        if (outcome == Script::SILENT) return;

        const AdInfo ad{NETWORK_NAME, adUnitId, placement, EnumName(format)};
        Mailbox::Post([=, this] {
            const bool isBusy = _card && _card->IsActiveAndEnabled();
            // Present comes last because it opens a card: the tests before it must first rule out
            // an unloaded ad, an open card and a scripted failure.
            if (!wasReady || isBusy || outcome == "display-failure" || !Present(format, ad, outcome)) {
                Notify(format,
                       {EAdSignal::DisplayFailed, adUnitId, ad, {510, "DisplayFailed", "The ad could not be shown."}});
            }
        });
    }

    void CreateView(EAdFormat format, const std::string& adUnitId, EAdViewPosition position) override {
        Journal::Record(SERVICE, "createView", Describe(format, adUnitId).Set("position", EnumName(position)));
        Fill(format, adUnitId);
    }

    void SetViewBackground(EAdFormat format, const std::string& adUnitId, Engine::Color color) override {
        const Json channels = Json().Add(color.r).Add(color.g).Add(color.b).Add(color.a);
        Journal::Record(SERVICE, "viewBackground", Describe(format, adUnitId).Set("color", channels));
    }

    void ShowView(EAdFormat format, const std::string& adUnitId) override {
        Journal::Record(SERVICE, "showView", Describe(format, adUnitId));
    }

    void HideView(EAdFormat format, const std::string& adUnitId) override {
        Journal::Record(SERVICE, "hideView", Describe(format, adUnitId));
    }

    void DestroyView(EAdFormat format, const std::string& adUnitId) override {
        Journal::Record(SERVICE, "destroyView", Describe(format, adUnitId));
        Slot& slot = _slots[format];
        // A load still in the mailbox finds the flag cleared and ends without a notification,
        // provided that no new load has set it again.
        slot.isLoading = false;
        slot.isReady = false;
    }

private:
    struct Slot {
        Listener listener;
        bool isLoading = false;
        bool isReady = false;
    };

    static Json Describe(EAdFormat format, const std::string& adUnitId) {
        return Json().Set("format", EnumName(format)).Set("unit", adUnitId);
    }

    static void RecordFlag(const char* call, bool value) { Journal::Record(SERVICE, call, Json().Set("value", value)); }

    /// A load that is asked for while one is under way joins it.
    void Fill(EAdFormat format, const std::string& adUnitId) {
        Slot& slot = _slots[format];
        // A joined request returns before Next, so it uses up no scripted outcome.
        if (slot.isLoading) return;
        const std::string outcome = Script::Current().Next(EnumName(format) + ".load");
        if (outcome == Script::SILENT) return;

        slot.isLoading = true;
        // The reference to the slot may outlive this call because std::map keeps its elements in
        // place and no slot is erased.
        const auto finish = [=, this, &slot] {
            if (!std::exchange(slot.isLoading, false)) return;
            // The flag is set before Notify, so a listener can call Show straight from Loaded.
            slot.isReady = outcome != "no-fill";
            if (slot.isReady) {
                Notify(format, {EAdSignal::Loaded, adUnitId, {NETWORK_NAME, adUnitId}});
            } else {
                Notify(format, {EAdSignal::LoadFailed, adUnitId, {}, {509, "NoFill", "No network had an ad."}});
            }
        };
        Mailbox::Post(finish, outcome == "slow" ? SLOW_LOAD_SECONDS : 0.0);
    }

    bool Present(EAdFormat format, const AdInfo& ad, const std::string& outcome) {
        // The ad and the outcome are captured by value, since the card's callback runs after
        // Present has returned.
        const auto post = [=, this](EAdSignal signal, double delay = 0.0) {
            const AdNotification notification{signal, ad.adUnitId, ad, {}, {1, "reward"}};
            Mailbox::Post([=, this] { Notify(format, notification); }, delay);
        };
        _card = PlaceholderAdCard::Open(format, [=](bool isFinished) {
            // The reward is posted before Hidden and so is heard first; with "late-reward" it
            // waits 0.3 seconds and normally comes after Hidden. A skipped card or another format
            // posts Hidden alone.
            if (isFinished && format == EAdFormat::Rewarded) {
                post(EAdSignal::RewardReceived, outcome == "late-reward" ? LATE_REWARD_SECONDS : 0.0);
            }
            post(EAdSignal::Hidden);
        });
        if (!_card) return false;

        post(EAdSignal::Displayed);
        post(EAdSignal::RevenuePaid);
        if (outcome == "clicked") post(EAdSignal::Clicked);
        if (outcome == "closed-early") {
            // One second is less than the card's 3, so the card closes unfinished and a rewarded
            // ad gives no reward.
            Mailbox::Post(Engine::WhileAlive(_card, [card = _card] { card->Skip(); }), EARLY_CLOSE_SECONDS);
        }
        return true;
    }

    void Notify(EAdFormat format, const AdNotification& notification) {
        // Calling a copy keeps the function alive even if the listener replaces itself through
        // Listen while it runs.
        if (const Listener listener = _slots[format].listener) listener(notification);
    }

    std::map<EAdFormat, Slot> _slots;
    Engine::Ref<PlaceholderAdCard> _card;
};

}  // namespace

Mediation& Mediation::Current() {
    return ProvidedOr<Mediation, LocalMediation>();
}

}  // namespace Services
