#pragma once

#include "foundation/routines/behaviour_base.h"

namespace Engine {
class Animator;
}

namespace Tarnwick {

class TriggerReceiver;

/// What stands on a building's site once it has been bought.
class BuildingModel : public Quillane::BehaviourBase {
public:
    TriggerReceiver* GetTriggerReceiver() const { return _triggerReceiver; }
    /// Plays it in or out, or with `immediate` jumps to the end of that.
    void SetActive(bool active, bool immediate);

private:
    Engine::OptionalRef<Engine::Animator> _anim;
    Engine::Ref<TriggerReceiver> _triggerReceiver;

    ENGINE_COMPONENT(BuildingModel, Quillane::BehaviourBase, _anim, _triggerReceiver)
};

}  // namespace Tarnwick
