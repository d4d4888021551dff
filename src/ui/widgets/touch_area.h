#pragma once

#include "engine/ui/graphic.h"

namespace Tarnwick {

/// Catches touches and draws nothing.
class TouchArea : public Engine::Graphic {
    ENGINE_COMPONENT(TouchArea, Engine::Graphic)
};

}  // namespace Tarnwick
