/*
 * Implements the ad exchange by noting the store address in the journal and doing nothing else;
 * `Current` names this class as the alternative to a provided exchange.
 */
#include "services/ad_exchange.h"
#include "services/local/journal.h"
#include "services/provider.h"

namespace Services {
namespace {

class LocalAdExchange final : public AdExchange {
public:
    void SetStoreUrl(const std::string& url) override {
        Journal::Record("adExchange", "storeUrl", Engine::Json().Set("url", url));
    }
};

}  // namespace

AdExchange& AdExchange::Current() {
    return ProvidedOr<AdExchange, LocalAdExchange>();
}

}  // namespace Services
