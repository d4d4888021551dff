#pragma once

#include "engine/animation/animator.h"
#include "session/pools/ingame_object.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

/// A stone that drops from above and raises dust as it lands.
class Headstone : public IngameObject {
public:
    static constexpr int ANIM_DROP = Engine::Animator::StringToHash("Drop");

    /// The last event of the drop's clip.
    void OnDropDone();

private:
    Engine::OptionalRef<Engine::ParticleSystem> _particle;

    ENGINE_COMPONENT(Headstone, IngameObject, _particle, OnDropDone)
};

}  // namespace Tarnwick
