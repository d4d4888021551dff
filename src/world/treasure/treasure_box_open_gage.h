#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Tarnwick {

/// The gauge that fills above a box while the dinosaur opens it.
class TreasureBoxOpenGage : public Engine::Component {
public:
    /// Fills it over `timer` seconds. Nothing if it has been started since the last reset.
    void ChargeOpenGage(float timer);
    void ResetOpenGage();

private:
    Engine::Routine Co_ChargeOpenGage(float timer);

    Engine::Ref<Engine::Image> _gage;
    Engine::RoutineHandle _coCharge;

    ENGINE_COMPONENT(TreasureBoxOpenGage, Engine::Component, _gage)
};

}  // namespace Tarnwick
