/*
 * Implements attribution on the device by writing each call to the journal. Only `Start` has an
 * answer to give: it asks the script where the player came from and posts the result to the
 * configured handler. The tracking calls keep no state and do not check for an earlier `Start`, so
 * they work in any order.
 */
#include "services/attribution.h"
#include "services/local/journal.h"
#include "services/local/mailbox.h"
#include "services/local/script.h"
#include "services/provider.h"

namespace Services {
namespace {

using Engine::Json;

constexpr const char* SERVICE = "attribution";

class LocalAttribution final : public Attribution {
public:
    void Start(AttributionConfig config) override {
        // The journal is a plain file, so the app token is masked, and of the secret only its
        // presence is noted.
        Journal::Record(SERVICE, "start",
                        Json()
                            .Set("token", Journal::HIDDEN)
                            .Set("environment", Engine::EnumName(config.environment))
                            .Set("logLevel", Engine::EnumName(config.logLevel))
                            .Set("sendInBackground", config.sendInBackground)
                            .Set("eventBuffering", config.eventBuffering)
                            .Set("launchDeferredDeeplink", config.launchDeferredDeeplink)
                            .Set("hasSecret", config.secret.has_value()));

        const std::string outcome = Script::Current().Next("Attribution.start");
        // The script has been asked by this point even if there is no handler, so a scripted
        // outcome is fetched on every `Start`.
        if (outcome == Script::SILENT || !config.onAttributionChanged) {
            return;
        }
        std::optional<InstallSource> source;
        // Split at the first slash: `search/spring/1` gives the network `search` and the campaign
        // `spring/1`. Text without a slash, the empty outcome included, leaves `source` without a
        // value, and the handler is still told.
        if (const std::size_t slash = outcome.find('/'); slash != std::string::npos) {
            source = InstallSource{outcome.substr(0, slash), outcome.substr(slash + 1)};
        }
        // Posted with its own copy of the source and the moved handler, because `config` is gone
        // once `Start` returns.
        Mailbox::Post([source, onChanged = std::move(config.onAttributionChanged)] { onChanged(source); });
    }

    void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) override {
        Json arguments = Json().Set("token", token);
        // Without revenue both keys are left out instead of being written as null. With 1.99 USD
        // the entry gains `revenue` 1.99 and `currency` USD.
        if (revenue) {
            arguments.Set("revenue", revenue->amount).Set("currency", revenue->currency);
        }
        Journal::Record(SERVICE, "event", std::move(arguments));
    }

    void TrackAdRevenue(const AdRevenue& revenue) override {
        // The nested `earned` is flattened, so amount and currency appear under the same keys as
        // in `TrackEvent`.
        Journal::Record(SERVICE, "adRevenue",
                        Json()
                            .Set("source", revenue.source)
                            .Set("revenue", revenue.earned.amount)
                            .Set("currency", revenue.earned.currency)
                            .Set("network", revenue.network)
                            .Set("unit", revenue.unit)
                            .Set("placement", revenue.placement));
    }

    void TrackSubscription(const StoreSubscription& subscription) override {
        // The signature and purchase token are masked even when empty, so the journal does not
        // show whether they were filled in. The price is written as the text that came in.
        Journal::Record(SERVICE, "subscription",
                        Json()
                            .Set("price", subscription.price)
                            .Set("currency", subscription.currency)
                            .Set("productId", subscription.productId)
                            .Set("orderId", subscription.orderId)
                            .Set("signature", Journal::HIDDEN)
                            .Set("purchaseToken", Journal::HIDDEN)
                            .Set("purchaseTime", subscription.purchaseTime));
    }
};

}  // namespace

Attribution& Attribution::Current() {
    return ProvidedOr<Attribution, LocalAttribution>();
}

}  // namespace Services
