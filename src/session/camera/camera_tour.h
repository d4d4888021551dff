#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class GameManagerField;

/// The tutorial's short flight to a place and back, during which the dinosaur cannot be steered.
class CameraTour : public Engine::Object {
public:
    explicit CameraTour(const GameManagerField& field) : _field(field) {}

    /// Ignored while a tour runs, while tours are blocked, and without a target.
    void Play(Engine::Transform* target);
    /// For a state that waits on a flight of its own, which a tour would cut short. A running tour ends at once.
    void SetBlocked(bool isBlocked);

private:
    static constexpr float FIRST_WAIT_TIME = 1.0f;
    static constexpr float WAIT_ONBOARDING_TIME = 1.0f;
    static constexpr float BACK_WAIT_TIME = 1.0f;

    Engine::Routine Co_ChangeOnboardingCam(Engine::Ref<Engine::Transform> target) const;

    const GameManagerField& _field;
    Engine::RoutineHandle _coChangeCam;
    bool _isBlocked = false;
};

}  // namespace Tarnwick
