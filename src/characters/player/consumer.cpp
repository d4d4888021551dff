/*
 * Moves currency from the wallet into a purchase place while the trigger contact lasts.
 * OnTriggerStay hands the contact to TryCheckPurchasePlace, which waits out the timer and the
 * interval before OnTryProgress chooses between paying and filling outright. TryPay stamps
 * _lastConsumedItemAt; that stamp spaces the payments and keeps Co_Consume running, which
 * meanwhile raises _consumeItemUnit.
 */
#include "characters/player/consumer.h"

#include <algorithm>

#include "characters/collider_registry.h"
#include "characters/items/item.h"
#include "engine/engine.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "session/pools/ingame_object_pool.h"
#include "world/buildings/purchase_place.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(Consumer)

Consumer* Consumer::Identify(const Collider* collider) {
    return ColliderRegistry<Consumer>::Find(collider);
}

void Consumer::Init() {
    ColliderRegistry<Consumer>::Add(_col, this);
}

void Consumer::Release() {
    ColliderRegistry<Consumer>::Remove(_col);
}

bool Consumer::CanBeConsumeItem() const {
    return Time::Scaled() - _lastConsumedItemAt >= _consumeItemInterval;
}

LayerMask Consumer::HeardLayers() const {
    return Layers::Mask({STRING_PURCHASE_PLACE, STRING_EXCHANGER});
}

void Consumer::OnTriggerStay(Collider* other) {
    if (other) TryCheckPurchasePlace(other, other->Layer());
}

void Consumer::OnTriggerExit(Collider* other) {
    // Exchangers are heard while staying but ignored here. Leaving does not clear _triggerTimer
    // either; that takes ResetTriggerTimer.
    if (!other || other->Layer() != Layers::Find(STRING_PURCHASE_PLACE)) return;
    if (PurchasePlace* place = PurchasePlace::Identify(other)) place->ReduceProgress();
}

bool Consumer::TryCheckPurchasePlace(Collider* col, int layer) {
    if (!_consumeItem || !HeardLayers().Contains(layer)) return false;
    _triggerTimer += Time::Delta();
    if (_triggerTimer < MAX_TRIGGER_TIME || !CanBeConsumeItem()) return false;

    PurchasePlace* place = PurchasePlace::Identify(col);
    // A heard collider without a PurchasePlace gives true, although nothing was paid.
    return !place || OnTryProgress(*place);
}

bool Consumer::OnTryProgress(PurchasePlace& place) {
    const bool hasPrice = place.CostType() == EBuildingCostType::Currency;
    if (hasPrice && place.CurrencyType() != ECurrencyType::Ads) return TryPay(place);
    if (hasPrice || place.CostType() == EBuildingCostType::Free) place.FillProgress();
    return true;
}

bool Consumer::TryPay(PurchasePlace& place) {
    const ECurrencyType currency = place.CurrencyType();
    // With 30 in the wallet, 120 left to pay and a unit of 50, payable and pay both come to 30.
    const int payable = std::min(CurrencyManager::GetCurrencyAmount(currency), place.RemainingCost());
    if (payable <= 0) return false;
    auto* item = dynamic_cast<Item*>(IngameObjectPool::Get(CurrencyTypeExtension::ConvertToIngameObjectType(currency)));
    if (!item) return false;

    item->GetTransform().SetPosition(_consumePoint->Position());
    item->SetStackState(true, false);
    // Stamped before the routine starts, because its loop condition reads the stamp and an old one
    // would end the streak at once.
    _lastConsumedItemAt = Time::Scaled();
    if (!_coConsume.IsRunning()) _coConsume = StartRoutine(Co_Consume());

    const int pay = std::min(payable, _consumeItemUnit);
    CurrencyManager::AddCurrencyAmount(currency, -pay, false, true);
    place.Push(item, pay);
    Item::PlayPickUpFeedback();
    return true;
}

Routine Consumer::Co_Consume() {
    for (float time = 0.0f; Time::Scaled() - _lastConsumedItemAt <= CONSUME_ITEM_CO_LIFE_TIME; time += Time::Delta()) {
        // The unit grows between 0.5 s and 3.5 s of a streak: at 1.5 s progress is 1/3, which
        // gives 1 + 99 / 3 = 34.
        const float progress = (time - CONSUME_ITEM_UNIT_EXPAND_WAIT_TIME) / CONSUME_ITEM_UNIT_EXPAND_TIME;
        _consumeItemUnit = Math::RoundToInt(Math::Lerp<float>(CONSUME_ITEM_UNIT_MIN, CONSUME_ITEM_UNIT_MAX, progress));
        co_await NextFrame();
    }
}

}  // namespace Tarnwick
