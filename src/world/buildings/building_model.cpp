/*
 * Shows and hides a building's model by setting one of four animator triggers, picked by direction
 * and by whether the change is immediate.
 */
#include "world/buildings/building_model.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {
namespace {

// The names must match the triggers in the animator's controller.
constexpr int TO_APPEAR = Engine::Animator::StringToHash("ToAppear");
constexpr int TO_IDLE = Engine::Animator::StringToHash("ToIdle");
constexpr int TO_DISAPPEAR = Engine::Animator::StringToHash("ToDisappear");
constexpr int TO_EMPTY = Engine::Animator::StringToHash("ToEmpty");

}  // namespace

ENGINE_REGISTER(BuildingModel)

void BuildingModel::SetActive(bool active, bool immediate) {
    // The animator is optional; without one the model has no transition to play.
    if (!_anim) return;
    if (active) {
        _anim->SetTrigger(immediate ? TO_IDLE : TO_APPEAR);
    } else {
        _anim->SetTrigger(immediate ? TO_EMPTY : TO_DISAPPEAR);
    }
}

}  // namespace Tarnwick
