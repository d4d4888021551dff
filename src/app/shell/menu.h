#pragma once

#include "engine/scene/component.h"

namespace Quillane {

/// Marks an object as a menu; it has no behaviour.
class Menu : public Engine::Component {
    ENGINE_COMPONENT(Menu, Engine::Component)
};

}  // namespace Quillane
