/*
 * Passes the amber counter's points and effect switch on to the roster shared by all its callers.
 */
#include "ui/counters/amber_hud.h"

#include "engine/engine.h"
#include "ui/counters/counter_roster.h"

namespace Tarnwick {

ENGINE_REGISTER(AmberHUD)

using Roster = CounterRoster<AmberHUD>;

void AmberHUD::Init(Engine::Vector3 initPos) {
    if (!_isStatic) return;
    // The point is stored and the counter registered before SetSpreadMiddlePos(), which reads that
    // point back and passes it on.
    Roster::Get().SetHomePoint(initPos);
    Roster::Get().AddIfFirst(*this);
    SetSpreadMiddlePos();
}

void AmberHUD::SetSpreadMiddlePos() {
    SetSpreadQuestPos(Roster::Get().HomePoint());
}

void AmberHUD::SetSpreadQuestPos(Engine::Vector3 pos) {
    Roster::Get().SetSpreadPoint(pos);
}

void AmberHUD::EnableUseAbsorbFx(bool isEnable) {
    Roster::Get().SetUseAbsorbFx(isEnable);
}

}  // namespace Tarnwick
