#pragma once

#include <string>
#include <vector>

#include "data/kinds/building_cost_type.h"
#include "data/kinds/currency_type.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class Item;
class PurchasePlaceView;

/// The pad on which a building is bought, with currency thrown into it or by standing on it until its bar is full.
///
/// It never touches the wallet: the payer does, and pushes what it has paid.
class PurchasePlace : public Engine::Component {
public:
    /// Raised when the pad is complete and has hidden itself.
    Engine::Event<> OnPurchased;
    Engine::Event<int> OnChangePaiedCost;

    /// The pad that owns the collider, or null.
    static PurchasePlace* Identify(Engine::Collider* identifier);

    /// `costType` is an `EBuildingCostType`, and `costParam` the `ECurrencyType` of a price.
    void Init(const std::string& iconPath, int costType, int costParam, int costAmount);
    /// Restores what was left to pay.
    void SetCost(int remainCost);

    EBuildingCostType CostType() const { return _costType; }
    ECurrencyType CurrencyType() const { return _currencyType; }
    /// Whether it is paid from the wallet, rather than by standing on it.
    bool TakesItems() const { return _costType == EBuildingCostType::Currency && _currencyType != ECurrencyType::Ads; }
    /// The price, less what has landed and what is still in the air.
    int RemainingCost() const { return _remainCost; }
    int FinalPaiedCost() const { return _paiedCost + _reservePayCost; }

    /// Flies a pooled piece of the pad's currency in, and books `payCost` when it lands.
    void Push(Item* item, int payCost);
    /// Books the total paid. Only with `notify` may that complete the pad.
    void SetPaiedCost(int value, bool notify);
    /// A random bend for a flight between the two points.
    Engine::Vector3 Calc_RanOffset(Engine::Vector3 startPos, Engine::Vector3 targetPos) const;

    // For free pads and those paid with a video.
    void FillProgress();
    void ReduceProgress();
    void OnFillAmountFull();

private:
    void Start() override;
    Engine::Routine Co_Push(Engine::Ref<Item> item, int payCost);
    Engine::Vector3 LandingPoint() const;
    void RefreshRemainCost();
    void Complete();

    Engine::Ref<PurchasePlaceView> _view;
    Engine::Ref<Engine::Collider> _col;
    bool _anotherPushType = false;  ///< Pieces land beside the pad instead of sinking into it.
    float _consumeBezierHeightOffset = 5.0f;
    float _consumeTimeLength = 0.4f;
    Engine::Curve _consumeCurve = Engine::Curve::Linear(0, 0, 1, 1);
    bool _useRandomBezierOffset = true;
    Engine::Vector3 _randomBezierOffset_Min{};
    Engine::Vector3 _randomBezierOffset_Max{};

    EBuildingCostType _costType = EBuildingCostType::Unknown;
    ECurrencyType _currencyType = ECurrencyType::Unknown;
    int _costAmount = 0;
    int _remainCost = 0;
    int _paiedCost = 0;
    int _reservePayCost = 0;
    bool _isPurchased = false;
    std::vector<Engine::Ref<Item>> _flyingItems;

    ENGINE_COMPONENT(PurchasePlace, Engine::Component, _view, _col, _anotherPushType, _consumeBezierHeightOffset,
                     _consumeTimeLength, _consumeCurve, _useRandomBezierOffset, _randomBezierOffset_Min,
                     _randomBezierOffset_Max)
};

}  // namespace Tarnwick
