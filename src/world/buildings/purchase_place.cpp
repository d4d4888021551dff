/*
 * Tracks what has been paid towards a building's price and closes the pad once it is met. Push
 * reserves an amount at once, Co_Push flies the piece in, and the landing moves that amount from
 * reserved to paid through SetPaiedCost. A pad filled by standing on it skips the money, and the
 * view's fill event leads straight to Complete. Init must run before SetCost, which works from the
 * stored price.
 */
#include "world/buildings/purchase_place.h"

#include "characters/collider_registry.h"
#include "characters/items/item.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/math/vector_extensions.h"
#include "session/audio/haptic_helper.h"
#include "session/economy/currency_type_extension.h"
#include "world/buildings/purchase_place_view.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr float SINK_DEPTH = 0.5f;
constexpr float SIDE_DISTANCE = 2.0f;
constexpr float MIN_ITEM_SCALE = 0.7f;

Quaternion RandomRotation() {
    return Math::Euler(
        {Random::Range(-180.0f, 180.0f), Random::Range(-180.0f, 180.0f), Random::Range(-180.0f, 180.0f)});
}

}  // namespace

ENGINE_REGISTER(PurchasePlace)

PurchasePlace* PurchasePlace::Identify(Collider* identifier) {
    return ColliderRegistry<PurchasePlace>::Find(identifier);
}

void PurchasePlace::Start() {
    ColliderRegistry<PurchasePlace>::Add(_col, this);
    _view->OnFillAmountFull.Add(this, &PurchasePlace::OnFillAmountFull);
}

void PurchasePlace::Init(const std::string& iconPath, int costType, int costParam, int costAmount) {
    _costType = static_cast<EBuildingCostType>(costType);
    // Only a Currency pad reads costParam as a currency; for the other cost types it stays
    // Unknown.
    _currencyType =
        _costType == EBuildingCostType::Currency ? static_cast<ECurrencyType>(costParam) : ECurrencyType::Unknown;
    _costAmount = _remainCost = costAmount;
    _view->Init(iconPath, costType, costParam, costAmount);
    _view->SetFill(costAmount, costAmount);
}

void PurchasePlace::SetCost(int remainCost) {
    _remainCost = std::max(remainCost, 0);
    // With a price of 100 and 30 left, 70 counts as paid and the bar stands at 0.7. Completion is
    // not checked here.
    _paiedCost = _costAmount - _remainCost;
    _view->SetFill(_remainCost, _costAmount);
}

void PurchasePlace::Push(Item* item, int payCost) {
    if (!item) {
        Log::Warning("[PurchasePlace - Push] Item is null !");
        return;
    }
    if (item->ItemType() != CurrencyTypeExtension::ConvertToAbsorbItemType(_currencyType)) {
        Log::Warning(Text::Format("[PurchasePlace - Push] Item({0}) is invalid !", item->ItemType()));
        return;
    }
    HapticHelper::PlayOneshot(EHapticPreset::LightImpact);
    // Reserving before the flight lowers RemainingCost at once, so a payer who reads it between
    // pushes does not pay the same part twice.
    _reservePayCost += payCost;
    RefreshRemainCost();
    _flyingItems.emplace_back(item);
    StartRoutine(Co_Push(item, payCost));
}

Routine PurchasePlace::Co_Push(Ref<Item> item, int payCost) {
    Transform& piece = item->GetTransform();
    const Quaternion startRotation = RandomRotation();
    const float startScale = Random::Range(MIN_ITEM_SCALE, 1.0f);
    piece.SetParent(&GetTransform());

    const Vector3 start = piece.Position();
    const Vector3 end = LandingPoint();
    Vector3 control = (start + end) / 2.0f;
    // With the default height offset of 5, a flight from height 1 to height -0.5 gets its control
    // point at height 6, before any random bend.
    control.y = std::max(start.y, end.y) + _consumeBezierHeightOffset;
    if (_useRandomBezierOffset) control += Calc_RanOffset(start, end);

    float elapsed = 0;
    do {
        elapsed += Time::Delta();
        // A length of zero or less gives the curve 1 and avoids a division by zero; the loop then
        // runs for a single frame.
        const float t = _consumeCurve.Evaluate(_consumeTimeLength > 0 ? elapsed / _consumeTimeLength : 1);
        piece.SetPosition(Quillane::VectorExtensions::CalcBezier(start, control, end, t));
        piece.SetRotation(Math::Lerp(startRotation, GetTransform().Rotation(), t));
        piece.SetLocalScale(Vector3(Math::Lerp(startScale, 1.0f, t)));
        co_await NextFrame();
    } while (item && elapsed < _consumeTimeLength);

    // The piece leaves the list before SetPaiedCost, which may call Complete, so it is not
    // returned to its pool twice.
    std::erase(_flyingItems, item);
    if (item) item->Return();
    // Moving the amount from reserved to paid leaves their sum alone: a push of 30 on a price of
    // 100 leaves 70 both in the air and after landing. A piece that vanished on the way is still
    // booked.
    _reservePayCost -= payCost;
    SetPaiedCost(_paiedCost + payCost, true);
}

Vector3 PurchasePlace::LandingPoint() const {
    return GetTransform().Position() + (_anotherPushType ? Math::RIGHT * SIDE_DISTANCE : -Math::UP * SINK_DEPTH);
}

Vector3 PurchasePlace::Calc_RanOffset(Vector3 startPos, Vector3 targetPos) const {
    const Vector3 ahead = Math::Normalize(Math::Flat(targetPos - startPos));
    const Vector3 aside = Math::AngleAxis(90, Math::UP) * ahead;
    const float x = Random::Range(_randomBezierOffset_Min.x, _randomBezierOffset_Max.x);
    const float y = Random::Range(_randomBezierOffset_Min.y, _randomBezierOffset_Max.y);
    const float z = Random::Range(_randomBezierOffset_Min.z, _randomBezierOffset_Max.z);
    // The absolute value keeps the bend on one side of the path: draws of -2 and 2 both push it 2
    // units the same way.
    return aside * std::abs(x) + Math::UP * y + ahead * z;
}

void PurchasePlace::SetPaiedCost(int value, bool notify) {
    _paiedCost = value;
    _view->UpdateUI(value, _costAmount);
    if (!notify) return;
    RefreshRemainCost();
    if (!_isPurchased && _paiedCost >= _costAmount) Complete();
}

void PurchasePlace::RefreshRemainCost() {
    // Overpaying stops at zero: 60 landed and 50 in the air against a price of 100 leave 0, not
    // -10.
    _remainCost = std::max(0, _costAmount - FinalPaiedCost());
}

void PurchasePlace::FillProgress() {
    _view->SetProgress();
}

void PurchasePlace::ReduceProgress() {
    if (_costType == EBuildingCostType::Free || _currencyType == ECurrencyType::Ads) _view->ReduceProgress();
}

void PurchasePlace::OnFillAmountFull() {
    Complete();
}

void PurchasePlace::Complete() {
    _isPurchased = true;
    // Hiding the pad ends their flights.
    for (Item* item : std::exchange(_flyingItems, {})) {
        if (!item) continue;
        // A flight changes the scale, starting as low as 0.7, so it is put back before the piece
        // can be reused.
        item->GetTransform().SetLocalScale(Math::ONE);
        item->Return();
    }
    // The flights that were cut short will not book their amounts any more, so their reservation
    // goes too.
    _reservePayCost = 0;
    GetObject().SetActive(false);
    OnPurchased.Raise();
}

}  // namespace Tarnwick
