/*
 * Draws the state of a purchase pad and animates its bar. SetFill and UpdateUI set the bar and the
 * amount directly from costs, while SetProgress and ReduceProgress move the bar over time with two
 * routines, each stopping the other so that they never pull against one another. Only the filling
 * routine ends by raising OnFillAmountFull.
 */
#include "world/buildings/purchase_place_view.h"

#include "data/kinds/building_cost_type.h"
#include "data/kinds/currency_type.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

using namespace Engine;

namespace {

/// Keeps the old picture when the path leads nowhere.
void TrySetSprite(Image& image, const std::string& path) {
    if (const auto sprite = Resources::Load<Sprite>(path)) image.SetSprite(sprite);
}

float Share(int part, int whole) {
    // A price of zero gives an empty share instead of a division by zero.
    return whole != 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

}  // namespace

ENGINE_REGISTER(PurchasePlaceView_Base)
ENGINE_REGISTER(PurchasePlaceView)

void PurchasePlaceView::Init(const std::string& iconPath, int costType, int costParam, int costAmount) {
    TrySetSprite(*IMG_Icon_Building, iconPath);
    const auto type = static_cast<EBuildingCostType>(costType);
    // Other cost types get only the building icon, and both panels stay as they were.
    if (type != EBuildingCostType::Currency && type != EBuildingCostType::Free) {
        Log::Info("AutoOpen");
        return;
    }
    _panel_Free->SetActive(type == EBuildingCostType::Free);
    _panel_Cost->SetActive(type == EBuildingCostType::Currency);
    if (type == EBuildingCostType::Currency) SetCurrencyView(costParam, costAmount);
}

void PurchasePlaceView::SetCurrencyView(int costParam, int costAmount) {
    TrySetSprite(*IMG_Icon_Currency, Text::Format("Icons/{0}", static_cast<ECurrencyType>(costParam)));
    TMP_CostAmount->SetText(std::to_string(costAmount));
}

void PurchasePlaceView::SetFill(int remainCost, int costAmount) {
    if (costAmount == 0) {
        IMG_Fill->SetFillAmount(0);
    } else if (remainCost > costAmount) {
        Log::Warning("[PurchasePlaceView - SetFill] 필요한 재화가 총 수량보다 많습니다.");
    } else if (remainCost > 0) {
        // With 25 of 100 left to pay, the bar stands at 0.75.
        IMG_Fill->SetFillAmount(1 - Share(remainCost, costAmount));
        TMP_CostAmount->SetText(IntExtension::ToStringWithUnit(remainCost));
    }
}

void PurchasePlaceView::UpdateUI(int paiedCost, int costAmount) {
    IMG_Fill->SetFillAmount(Share(paiedCost, costAmount));
    const int remainCost = std::max(0, costAmount - paiedCost);
    TMP_CostAmount->SetText(
        _prefix + (_costToStringLogic ? _costToStringLogic(remainCost) : IntExtension::ToStringWithUnit(remainCost)));
}

void PurchasePlaceView::SetProgress() {
    _coReduce.Stop();
    // A call while the bar is already filling changes nothing, so this can be repeated every
    // frame.
    if (!_coFill.IsRunning() && IsActiveAndEnabled()) _coFill = StartRoutine(Co_Fill());
}

void PurchasePlaceView::ReduceProgress() {
    _coFill.Stop();
    if (!_coReduce.IsRunning() && IsActiveAndEnabled()) _coReduce = StartRoutine(Co_MoveFill(0));
}

Routine PurchasePlaceView::Co_Fill() {
    // Stopping _coFill during this wait also prevents the event, so an interrupted fill does not
    // buy anything.
    co_await Co_MoveFill(1);
    OnFillAmountFull.Raise();
}

Routine PurchasePlaceView::Co_MoveFill(float target) {
    do {
        co_await NextFrame();
        // The speed is constant, so the time depends on the distance: from 0.4 to 1 takes 0.6 of
        // FILL_TIME, or 0.9 seconds. MoveTowards stops exactly on the target, which lets the loop
        // end on a plain comparison.
        IMG_Fill->SetFillAmount(Math::MoveTowards(IMG_Fill->FillAmount(), target, Time::Delta() / FILL_TIME));
    } while (IMG_Fill->FillAmount() != target);
}

}  // namespace Tarnwick
