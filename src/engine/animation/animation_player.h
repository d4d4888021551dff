#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/component.h"

namespace Engine {

struct ClipEvent;

/// A component whose time runs once a frame while it is enabled, after the updates and before the late ones.
class AnimationPlayer : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Sends events in order, until one of them interrupts the playing. With `mustBeHeard`, a miss is a warning.
    void SendEvents(const std::vector<const ClipEvent*>& events, bool mustBeHeard);
    /// Drops the events that are still to be sent in this frame.
    void Interrupt() { ++_interruptions; }

private:
    friend class AnimationWorld;

    virtual void Advance(float seconds) = 0;

    std::size_t _slot = 0;
    std::int64_t _advancedFrame = 0;
    int _interruptions = 0;

    ENGINE_COMPONENT(AnimationPlayer, Component)
};

/// Advances the enabled players, in the order in which they were enabled.
class AnimationWorld : public System {
public:
    AnimationWorld() : System(ESystemOrder::Animation) {}

    void Add(AnimationPlayer& player);
    void Remove(AnimationPlayer& player) { _players[player._slot] = nullptr; }

private:
    void AfterUpdate() override;

    std::vector<AnimationPlayer*> _players;  ///< With gaps until the end of the next pass.
};

}  // namespace Engine
