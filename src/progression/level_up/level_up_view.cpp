/*
 * Plays the level-up banner: Show writes the level, triggers the animation and starts a two-second
 * wait, after which the banner fades, deactivates itself and calls the hide callback. The wait and
 * the fade have separate handles, and neither is started while it is already running.
 */
#include "progression/level_up/level_up_view.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/timed_steps.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("LevelUpView", "3f328a");
constexpr int PLAY_ANIM_HASH = Engine::Animator::StringToHash("Play");

}  // namespace

ENGINE_REGISTER(LevelUpView_Base)
ENGINE_REGISTER(LevelUpView)

void LevelUpView::Show(int level, std::function<void()> hideCallback) {
    GetObject().SetActive(true);
    if (!TMP_Level || !TMP_LevelGlow) return LOG.Error("레벨 텍스트가 할당되지 않았습니다.");
    TMP_Level->SetText(std::to_string(level));
    TMP_LevelGlow->SetText(std::to_string(level));
    if (!_CVG_Self) return LOG.Error("캔버스 그룹이 할당되지 않았습니다.");
    // A fade still running would overwrite the full alpha set next.
    _coHide.Stop();
    _CVG_Self->SetAlpha(1.0f);
    if (!AMT_Root) return LOG.Error("애니메이터가 할당되지 않았습니다.");
    AMT_Root->SetTrigger(PLAY_ANIM_HASH);

    // A second Show 1.5 seconds into the wait has 0.5 seconds left before the fade, and its
    // callback replaces the first, which is then not called.
    _onHide = std::move(hideCallback);
    if (!_coWaitShowFinish.IsRunning()) _coWaitShowFinish = StartRoutine(Co_WaitShowFinish());
}

void LevelUpView::Hide(bool immediately) {
    if (immediately) return GetObject().SetActive(false);
    if (!_CVG_Self) return LOG.Error("캔버스 그룹이 할당되지 않았습니다.");
    // A repeated Hide leaves the running fade alone, so the alpha does not jump back to full.
    if (GetObject().IsActiveInScene() && !_coHide.IsRunning()) _coHide = StartRoutine(Co_Hide());
}

Engine::Routine LevelUpView::Co_WaitShowFinish() {
    co_await Engine::Seconds(WAIT_SHOW_FINISH_TIME);
    Hide(false);
}

Engine::Routine LevelUpView::Co_Hide() {
    co_await Quillane::Co_Over(HIDE_TIME, [this](float ratio) { _CVG_Self->SetAlpha(1.0f - ratio); });
    GetObject().SetActive(false);
    if (const auto onHide = std::exchange(_onHide, nullptr)) onHide();
}

}  // namespace Tarnwick
