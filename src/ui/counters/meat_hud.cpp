#include "ui/counters/meat_hud.h"

#include "engine/engine.h"
#include "ui/counters/counter_roster.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(MeatHUD)

using Roster = CounterRoster<MeatHUD>;

void MeatHUD::Init(Vector3 initPos) {
    Roster::Get().SetHomePoint(initPos);
    // The top strip may be set up before its first frame, when this counter is not yet listed.
    SetSpreadPoint_FromUI(initPos);
    Roster::Get().SetSpreadPoint(initPos);
}

void MeatHUD::SetSpreadMiddlePosAll() {
    SetSpreadQuestPosAll(Roster::Get().HomePoint());
}

void MeatHUD::SetSpreadQuestPosAll(Vector3 pos) {
    if (Roster::Get().IsEmpty()) return Log::Error("월드 상에 MeatHUD가 없습니다.");
    Roster::Get().SetSpreadPoint(pos);
}

void MeatHUD::EnableUseAbsorbFxAll(bool isEnable) {
    Roster::Get().SetUseAbsorbFx(isEnable);
}

void MeatHUD::_Start() {
    Roster::Get().Add(*this);
    SetUseAbsorbFx(false);
}

}  // namespace Tarnwick
