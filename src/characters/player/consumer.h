#pragma once

#include <string_view>

#include "engine/physics/collider.h"

namespace Tarnwick {

class PurchasePlace;

/// Pays the wallet into the build pad on which the dinosaur stands still, in ever larger pieces.
class Consumer : public Engine::Component, public Engine::ITriggerListener {
public:
    static Consumer* Identify(const Engine::Collider* collider);

    void Init();
    void Release();
    bool CanBeConsumeItem() const;
    /// Starts the wait before the first payment anew.
    void ResetTriggerTimer() { _triggerTimer = 0.0f; }
    /// One physics step on a pad; false when it is too soon, or nothing can be paid.
    bool TryCheckPurchasePlace(Engine::Collider* col, int layer);

private:
    static constexpr float CONSUME_ITEM_CO_LIFE_TIME = 0.33f;  ///< A streak ends this long after its last payment.
    static constexpr int CONSUME_ITEM_UNIT_MIN = 1;
    static constexpr int CONSUME_ITEM_UNIT_MAX = 100;
    static constexpr float CONSUME_ITEM_UNIT_EXPAND_WAIT_TIME = 0.5f;
    static constexpr float CONSUME_ITEM_UNIT_EXPAND_TIME = 3.0f;
    static constexpr float MAX_TRIGGER_TIME = 0.5f;
    static constexpr std::string_view STRING_PURCHASE_PLACE = "PurchasePlace";
    static constexpr std::string_view STRING_EXCHANGER = "Exchanger";

    Engine::LayerMask HeardLayers() const override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    bool OnTryProgress(PurchasePlace& place);
    bool TryPay(PurchasePlace& place);
    Engine::Routine Co_Consume();

    Engine::Ref<Engine::Transform> _consumePoint;
    Engine::Ref<Engine::Collider> _col;
    bool _consumeItem = true;
    float _consumeItemInterval = 0.005f;

    double _lastConsumedItemAt = 0.0;
    int _consumeItemUnit = CONSUME_ITEM_UNIT_MIN;  ///< The most that one payment may carry.
    Engine::RoutineHandle _coConsume;
    float _triggerTimer = 0.0f;

    ENGINE_COMPONENT(Consumer, Engine::Component, _consumePoint, _col, _consumeItem, _consumeItemInterval)
};

}  // namespace Tarnwick
