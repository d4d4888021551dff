#pragma once

#include "engine/scene/component.h"

namespace Quillane {

/// The base of the game's own components that need nothing else.
class BehaviourBase : public Engine::Component {
    ENGINE_COMPONENT(BehaviourBase, Engine::Component)
};

}  // namespace Quillane
