#pragma once

#include "progression/price_tag.h"

namespace Tarnwick {

/// The price of a slot or a level. Its rectangle hugs the icon and the number, so that the pair can be centred.
class PriceView : public PriceTag {
private:
    void WritePrice() override;
    void LateUpdate() override;

    float _spacing = 0.0f;
    bool _isLayoutReserved = false;

    ENGINE_COMPONENT(PriceView, PriceTag, _spacing)
};

}  // namespace Tarnwick
