#include "ui/panels/footboard_timer.h"

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(Footboard_Timer_Base)
ENGINE_REGISTER(Footboard_Timer)

void Footboard_Timer::Init(Vector3 initPos, float) {
    GetTransform().SetPosition(initPos + Math::UP);
    GetTransform().SetEulerAngles({90, 50, 0});
}

void Footboard_Timer::Refresh(std::string_view time) {
    TMP_LeftTime->SetText(time);
}

}  // namespace Tarnwick
