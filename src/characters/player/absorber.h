#pragma once

#include <string>
#include <string_view>

#include "data/kinds/item_type.h"
#include "engine/core/curve.h"
#include "engine/physics/collider.h"

namespace Tarnwick {

class Item;

class ISubCargo;

/// Draws the drops inside its trigger into the dinosaur's cargo, or says that the cargo is full, until it no longer is.
class Absorber : public Engine::Component, public Engine::ITriggerListener {
public:
    void Init();
    void Release() {}
    /// True when the collider is that of a drop for which there is room.
    bool TryAbsorbDropItem(const Engine::Collider* col, int layer);

private:
    static constexpr std::string_view STRING_ABSORB_ITEM = "AbsorbItem";
    static constexpr std::string_view STR_FULL = "Cargo Full";

    static std::string FullNotice();
    static void ApplyCurrencyData(Item* item);
    /// Takes the notice away once there is room again for what it was about: unloaded at home, or a bigger cargo.
    void OnChangedCargo(const ISubCargo& cargo);

    Engine::LayerMask HeardLayers() const override;
    void OnTriggerStay(Engine::Collider* other) override;

    bool _absorbItem = true;
    Engine::Curve _absorbCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float _absorbTime = 0.7f;
    float _bezierHeightOffset = 7.0f;
    int _absorbItemLayer = -1;
    /// What the last "Cargo Full" was about; Unknown when it spoke of nothing that is carried.
    EResourceType _fullResource = EResourceType::Unknown;

    ENGINE_COMPONENT(Absorber, Engine::Component, _absorbItem, _absorbCurve, _absorbTime, _bezierHeightOffset)
};

}  // namespace Tarnwick
