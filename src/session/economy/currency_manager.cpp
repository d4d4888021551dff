/*
 * Keeps the currency balances in one global wallet, tells listeners of changes and stores the
 * balances in a file as pairs of type and amount. Reading, adding and listening go through
 * `LoadedWallet`, which loads the file on first use. A change only marks the wallet dirty; it
 * reaches the file when the caller asks for an immediate save or `Save` is called later. Spending
 * is also passed on to `EventCollector`.
 */
#include "session/economy/currency_manager.h"

#include <algorithm>
#include <limits>
#include <map>

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_type_extension.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("CurrencyManager", "#e0a030");
constexpr LogClassPrinter DATA_LOG("CurrencyData", "#e0a030");

constexpr std::string_view FILE_NAME = "twk_c_cm";
constexpr bool USE_ENCODE = true;
constexpr std::string_view JNN_CURRENCY_TYPE = "ct";
constexpr std::string_view JNN_CURRENCY_AMOUNT = "ca";

struct Wallet {
    OrderedMap<ECurrencyType, CurrencyManager::CurrencyData> currencyDataSet;
    // Indexing creates an empty event for a currency nobody listens to, so raising needs no check.
    std::map<ECurrencyType, Event<ECurrencyType, int>> onChangeListenerSet;
    bool isDirty = false;
    bool isInited = false;
};

// `Load` must not use this: it runs inside `Init` before `isInited` is set, so it would call
// itself without end. It takes the global wallet directly instead.
Wallet& LoadedWallet() {
    CurrencyManager::Init();
    return Global<Wallet>();
}

// The lowest int has no positive counterpart, so it gives the highest: -2147483648 becomes
// 2147483647. Other values are exact, so -5 becomes 5.
int Negate(int amount) {
    return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
}

}  // namespace

CurrencyManager::CurrencyData::CurrencyData(ECurrencyType type, int amount) : _type(type) {
    if (!IsInited()) {
        DATA_LOG.Error("올바른 타입을 매개변수로 전달하지 않았습니다.");
        return;
    }
    _amount = amount;
}

void CurrencyManager::CurrencyData::AddAmount(int amount) {
    if (!IsInited()) {
        DATA_LOG.Error("초기화 되지 않은 인스턴스를 사용하려고 합니다.");
        return;
    }
    // The sum stops at the limits of int instead of overflowing, but not at zero: 30 with -50
    // added gives -20.
    _amount = Math::SaturatingAdd(_amount, amount);
}

void CurrencyManager::Init() {
    if (IsInited()) return;
    Load();
    Global<Wallet>().isInited = true;
}

bool CurrencyManager::IsInited() {
    return Global<Wallet>().isInited;
}

int CurrencyManager::GetCurrencyAmount(ECurrencyType type) {
    const CurrencyData* data = LoadedWallet().currencyDataSet.TryGet(type);
    return data ? data->Amount() : 0;
}

void CurrencyManager::AddCurrencyAmount(ECurrencyType type, int amount, bool isSaveImmediately, bool autoSendEvent) {
    Wallet& wallet = LoadedWallet();
    // The unknown currency gets no entry, no notice to listeners and no event.
    if (type == ECurrencyType::Unknown) return;

    // A currency not held yet starts from zero; one already held keeps its balance.
    CurrencyData& data = wallet.currencyDataSet.try_emplace(type, type).first->second;
    data.AddAmount(amount);
    wallet.isDirty = true;
    // Raised after the balance and the dirty mark are set, so a listener that reads the balance or
    // saves works with the new state. An amount of 0 raises it too.
    wallet.onChangeListenerSet[type].Raise(type, data.Amount());

    if (isSaveImmediately) Save();
    // Spending is sent as a positive count: adding -30 meat sends `SpendMeat` with 30. The
    // parameter 0 is `ECurrencySpendType::Unknown`, so a caller that wants the purpose recorded
    // passes false and sends the event itself.
    if (amount < 0 && autoSendEvent) {
        EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(type, true), Negate(amount), 0);
    }
}

void CurrencyManager::AddOnChangeListener(ECurrencyType type, Listener listener) {
    LoadedWallet().onChangeListenerSet[type].Add(std::move(listener));
}

void CurrencyManager::RemoveOnChangeListener(ECurrencyType type, const Listener& listener) {
    LoadedWallet().onChangeListenerSet[type].Remove(listener);
}

void CurrencyManager::Save() {
    Wallet& wallet = Global<Wallet>();
    if (!wallet.isDirty) {
        LOG.Log("변경된 내용이 없습니다.");
        return;
    }
    Json entries = Json::Array();
    for (const auto& [type, data] : wallet.currencyDataSet) {
        entries.Add(
            Json::Object().Set(JNN_CURRENCY_TYPE, static_cast<int>(type)).Set(JNN_CURRENCY_AMOUNT, data.Amount()));
    }
    FileSaveUtil::Save(FILE_NAME, entries.ToString(), USE_ENCODE, USE_ENCODE);
    wallet.isDirty = false;
}

void CurrencyManager::Load() {
    auto& balances = Global<Wallet>().currencyDataSet;
    balances.clear();

    const Json entries = Json::Parse(FileSaveUtil::Load(FILE_NAME, USE_ENCODE, USE_ENCODE));
    for (const Json& entry : entries.Items()) {
        if (!entry.IsObject()) continue;
        const int number = entry[JNN_CURRENCY_TYPE].AsInt();
        const std::optional<ECurrencyType> type = EnumFromNumber<ECurrencyType>(number);
        // A number without a matching currency is logged and left out of the wallet, and therefore
        // out of the next file written.
        if (!type) {
            LOG.Error("지원하지 않는 재화 타입 발견. typeInt: {0}", number);
        } else if (*type != ECurrencyType::Unknown) {
            // Play never runs into debt, and the tutorials, which top up one price, could not be finished in it.
            balances.try_emplace(*type, *type, std::max(entry[JNN_CURRENCY_AMOUNT].AsInt(), 0));
        }
    }
}

void CurrencyManager::DEV_ResetAllCurrency() {
    // Each balance is cancelled by adding its negative, so 40 becomes 0 and listeners hear of it.
    // Saving once after the loop avoids a write per currency.
    for (const auto& [name, type] : EnumMembers<ECurrencyType>()) {
        AddCurrencyAmount(type, Negate(GetCurrencyAmount(type)));
    }
    Save();
}

}  // namespace Tarnwick
