#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// Scales its object once, at the start, to the size of the parent's rectangle.
class UISimpleRectMatchScaler : public Engine::Component {
public:
    /// `Expand` matches the side that overflows more.
    enum class EMatchMode : int { Width, Height, Expand };

private:
    void Start() override;

    EMatchMode _matchMode = EMatchMode::Expand;

    ENGINE_COMPONENT(UISimpleRectMatchScaler, Engine::Component, _matchMode)
};

ENGINE_ENUM(UISimpleRectMatchScaler::EMatchMode, Width, Height, Expand)

}  // namespace Tarnwick
