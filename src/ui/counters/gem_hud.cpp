/*
 * Sends the shared calls for gem counters through one roster, which `Init` fills with the first
 * marked counter.
 */
#include "ui/counters/gem_hud.h"

#include "engine/engine.h"
#include "ui/counters/counter_roster.h"

namespace Tarnwick {

ENGINE_REGISTER(GemHUD)

using Roster = CounterRoster<GemHUD>;

void GemHUD::Init(Engine::Vector3 initPos) {
    // An unmarked counter must leave before the next line, or it would overwrite the home point
    // that the registered one uses.
    if (!_isStatic) return;
    Roster::Get().SetHomePoint(initPos);
    Roster::Get().AddIfFirst(*this);
    SetSpreadMiddlePos();
}

void GemHUD::SetSpreadMiddlePos() {
    SetSpreadQuestPos(Roster::Get().HomePoint());
}

void GemHUD::SetSpreadQuestPos(Engine::Vector3 pos) {
    Roster::Get().SetSpreadPoint(pos);
}

void GemHUD::EnableUseAbsorbFx(bool isEnable) {
    Roster::Get().SetUseAbsorbFx(isEnable);
}

}  // namespace Tarnwick
