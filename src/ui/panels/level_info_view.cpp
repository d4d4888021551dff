/*
 * Writes the player's level and experience whenever UserData reports a change. Init subscribes
 * both handlers, and Release removes them with the same pairs of object and method.
 */
#include "ui/panels/level_info_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

ENGINE_REGISTER(LevelInfoView_Base)
ENGINE_REGISTER(LevelInfoView)

void LevelInfoView::Init() {
    UserData::OnChangedLevelEvent().AddOnce(this, &LevelInfoView::OnChangedLevel);
    UserData::OnChangedExp().AddOnce(this, &LevelInfoView::OnChangedExp);
}

void LevelInfoView::Release() {
    UserData::OnChangedLevelEvent().Remove(this, &LevelInfoView::OnChangedLevel);
    UserData::OnChangedExp().Remove(this, &LevelInfoView::OnChangedExp);
}

void LevelInfoView::OnChangedLevel(int level) {
    TMP_LevelTxt->SetText(std::to_string(level));
}

void LevelInfoView::OnChangedExp(int currExp) {
    // The event carries only the current experience; the maximum and the share come from UserData.
    const LevelData level = UserData::GetLevelData();
    SLD_Gauge->SetValue(level.Percent);
    // At 30 of 100 the text is "30/100"; at exactly 100 it is STR_MAX.
    TMP_SliderTxt->SetText(currExp == level.MaxExp ? std::string(STR_MAX)
                                                   : Engine::Text::Format("{0}/{1}", currExp, level.MaxExp));
}

}  // namespace Tarnwick
