/*
 * Checks each collider that stays in the trigger and either starts the item's flight and credits
 * the cargo, or shows the full notice. _fullResource links the two halves: a refusal records the
 * resource, and a later cargo change uses it to decide when the notice can go.
 */
#include "characters/player/absorber.h"

#include <fmt/format.h>

#include "characters/items/item.h"
#include "characters/items/item_type_extension.h"
#include "engine/engine.h"
#include "session/progress/user_data.h"
#include "ui/toast/ingame_toast_message.h"
#include "ui/toast/interval_toast_message.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(Absorber)

void Absorber::Init() {
    _absorbItemLayer = Layers::Find(STRING_ABSORB_ITEM);
    UserData::OnChangedCargo().AddOnce(this, &Absorber::OnChangedCargo);
}

LayerMask Absorber::HeardLayers() const {
    return Layers::Mask({STRING_ABSORB_ITEM});
}

void Absorber::OnTriggerStay(Collider* other) {
    if (other) TryAbsorbDropItem(other, other->Layer());
}

bool Absorber::TryAbsorbDropItem(const Collider* col, int layer) {
    if (!_absorbItem || layer != _absorbItemLayer) return false;
    Item* item = Item::Identify(col);
    if (!item || !item->CanAbsorb()) return false;

    if (!ItemTypeExtension::IsAbsorbable(item->ItemType())) {
        _fullResource = ItemTypeExtension::ConvertToResourceType(item->ItemType());
        IntervalToastMessage::Show(FullNotice());
        return false;
    }
    // Item calls ApplyCurrencyData as the flight starts, so the cargo is credited before the item
    // arrives and the next room check already counts it.
    item->Absorb(_absorbCurve, _absorbTime, &GetTransform(), _bezierHeightOffset, ApplyCurrencyData);
    return true;
}

std::string Absorber::FullNotice() {
    // Showing and hiding both build their text here, because the notice is hidden by its wording.
    return fmt::format("<color=#FF4F38>{}</color>", STR_FULL);
}

void Absorber::OnChangedCargo(const ISubCargo&) {
    // A cargo change that still leaves no room for the refused resource keeps the notice up.
    if (_fullResource == EResourceType::Unknown || !ResourceTypeExtension::IsAbsorbable(_fullResource)) return;
    _fullResource = EResourceType::Unknown;
    IngameToastMessage::HideIfShowing(FullNotice());
}

void Absorber::ApplyCurrencyData(Item* item) {
    ResourceTypeExtension::CalResource(ItemTypeExtension::ConvertToResourceType(item->ItemType()),
                                       item->CurrencyValue());
}

}  // namespace Tarnwick
