/*
 * Reads prices from a resource and keeps subscription grants in a JSON object of product names and
 * purchase times. The object is filled from the record file when the store is constructed;
 * GrantSubscription updates it and then writes it out, and IsSubscribed reads only the object.
 */
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/content_reader.h"
#include "services/local/journal.h"
#include "services/store.h"

namespace Services {
namespace {

using namespace Engine;

constexpr std::string_view PRICE_LIST_PATH = "Quillane/StorePrices";
constexpr int SUBSCRIPTION_DAYS = 30;

struct PriceList {
    OrderedMap<int, std::string> prices;

    ENGINE_FIELDS(PriceList, prices)
};

std::filesystem::path RecordPath() {
    return Application::Options().dataDir / "services" / "subscriptions.json";
}

/// Charges nothing and renews nothing. It keeps the time at which each subscription was last taken.
class LocalStore final : public Store {
public:
    OptionalText PriceText(int productId) const override {
        // No text comes back when the list is not loaded or lacks the product.
        const std::string* price = _priceList ? _priceList->prices.TryGet(productId) : nullptr;
        return price ? OptionalText(*price) : std::nullopt;
    }

    void GrantSubscription(const std::string& productName) override {
        Journal::Record("store", "grantSubscription", Json().Set("product", productName));
        // Memory is updated first, so the grant counts in this run even if the write fails. A
        // repeated grant replaces the old time: the period starts again rather than growing.
        _purchaseTimes.Set(productName, WallClock::Now().ToString());
        std::string error;
        if (!Files::CreateFolder(RecordPath().parent_path(), &error)) return ReportFailure(error);
        Files::ReplaceLater(RecordPath(), _purchaseTimes.ToString(), [](const std::optional<std::string>& failure) {
            if (failure) ReportFailure(*failure);
        });
    }

    bool IsSubscribed(const std::string& productName) const override {
        const std::optional<DateTime> purchase = DateTime::TryParse(_purchaseTimes[productName].AsText());
        // The end is exclusive: a grant on 1 March at 10:00 holds until just before 10:00 on 31
        // March.
        return purchase && WallClock::Now() < purchase->AddDays(SUBSCRIPTION_DAYS);
    }

private:
    static void ReportFailure(const std::string& reason) {
        Log::Error("The record of subscriptions cannot be written: " + reason);
    }

    Asset<PriceList> _priceList = Resources::Load<PriceList>(PRICE_LIST_PATH);
    Json _purchaseTimes = Json::Parse(Files::Read(RecordPath(), nullptr, Files::MAX_RECORD_BYTES).value_or(""));
};

}  // namespace

Store& Store::Current() {
    return ProvidedOr<Store, LocalStore>();
}

}  // namespace Services
