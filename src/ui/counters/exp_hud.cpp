/*
 * Feeds a counter from the player's experience and draws the level, the bar and its caption. Two
 * separate rosters are in use: one takes the first counter passed to `Init` and receives the
 * spread point, the other takes the counters that have started and receives the switch for the
 * flying icons.
 */
#include "ui/counters/exp_hud.h"

#include "data/save/user.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "session/progress/user_data.h"
#include "ui/counters/counter_roster.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(ExpHUD)

using Registered = CounterRoster<struct RegisteredExpHUD>;
using Started = CounterRoster<ExpHUD>;

void ExpHUD::Init(Vector3 middlePos) {
    Registered::Get().SetHomePoint(middlePos);
    Registered::Get().AddIfFirst(*this);
    // Comes last, because it reads back the home point stored above and hands it to the counter
    // that has just been listed.
    SetSpreadMiddlePos();
}

void ExpHUD::SetSpreadMiddlePos() {
    SetSpreadQuestPos(Registered::Get().HomePoint());
}

void ExpHUD::SetSpreadQuestPos(Vector3 pos) {
    Registered::Get().SetSpreadPoint(pos);
}

void ExpHUD::EnableUseAbsorbFxAll(bool isEnable) {
    Started::Get().SetUseAbsorbFx(isEnable);
}

void ExpHUD::_Start() {
    Started::Get().Add(*this);
    SetUseAbsorbFx(false);
}

void ExpHUD::RegistEvent(const Handler<int>& callback) {
    UserData::OnChangedExp().Add(callback);
}

void ExpHUD::UnregistEvent(const Handler<int>& callback) {
    UserData::OnChangedExp().Remove(callback);
}

void ExpHUD::_ApplyValue_ForUI(int value) {
    // The level and the bar come from the level data; `value` goes into the caption alone. With
    // 350 of 1200 it reads "350/1.20k", and at the maximum it reads `STR_MAX`.
    const LevelData level = UserData::GetLevelData();
    TMP_LevelTxt->SetText(std::to_string(level.CurrLevel));
    _progressView->SetProgress(level.Percent);
    _progressView->SetText(value == level.MaxExp ? std::string(STR_MAX)
                                                 : ValueToString(value) + "/" + ValueToString(level.MaxExp));
}

int ExpHUD::GetCurrencyValue_FromUserData() const {
    return Quillane::User::IsInitialize() ? UserData::Exp() : 0;
}

}  // namespace Tarnwick
