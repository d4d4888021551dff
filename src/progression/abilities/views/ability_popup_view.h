#pragma once

#include <vector>

#include "engine/core/math.h"
#include "progression/abilities/views/ability_popup.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Tarnwick {

class AbilityPopupView_Base : public AbilityPopup {
protected:
    AbilityPopupView_Base() : AbilityPopup(EAbilityCategory::Normal) {}

    /// In the order of the stones.
    std::vector<Engine::Ref<Engine::Image>> LIST_IMG_Stone;

    ENGINE_COMPONENT(AbilityPopupView_Base, AbilityPopup, LIST_IMG_Stone)
};

/// Sells the normal abilities, below a row of the evolution stones found so far.
class AbilityPopupView : public AbilityPopupView_Base {
private:
    void RefreshHeader() override;
    void OnPressClose() override;

    Engine::Color _enableStoneColor = Engine::Color::White();
    Engine::Color _disableStoneColor = Engine::Color::Black();

    ENGINE_COMPONENT(AbilityPopupView, AbilityPopupView_Base, _enableStoneColor, _disableStoneColor)
};

}  // namespace Tarnwick
