#pragma once

#include "engine/ui/button.h"

namespace Tarnwick {

/// A button that fires as the finger lands, at most twice a second. It fires even while it is not interactable.
class FastButton : public Engine::Button {
public:
    void OnPointerDown(const Engine::PointerData& pointer) override;
    void OnPointerClick(const Engine::PointerData&) override {}

private:
    static constexpr double MIN_INTERVAL = 0.5;

    double sec = 0;  ///< The real time at which it last fired.

    ENGINE_COMPONENT(FastButton, Engine::Button)
};

}  // namespace Tarnwick
