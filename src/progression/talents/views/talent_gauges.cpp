/*
 * Animates two fills: the stretch of gauge that belongs to a card and the tall bar of bought
 * talents. Both keep one routine handle, so a new change replaces the one still running.
 */
#include "progression/talents/views/talent_gauges.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/timed_steps.h"

namespace Tarnwick {

using namespace Quillane;

ENGINE_REGISTER(TalentGauge)
ENGINE_REGISTER(TalentBoughtGauge)

void TalentGauge::Init(float sizeY) {
    GetRectTransform().SetSize({GetRectTransform().Size().x, sizeY});
}

void TalentGauge::SetProgress(float progress, bool immdiately) {
    // An immediate change swaps in no routine, which stops a running one before it can overwrite
    // the value.
    BehaviourExtensions::SwapCoroutine(*this, _coProgress, immdiately ? nullptr : Co_Progress(progress));
    if (immdiately) IMG_GaugeFilled->SetFillAmount(progress);
}

float TalentGauge::Hegiht() const {
    return GetRectTransform().Size().y;
}

Engine::Routine TalentGauge::Co_Progress(float progress) {
    co_await Co_Over(PROGRESS_TIME,
                     [this](float ratio) { IMG_GaugeFilled->SetFillAmount(_progressCurve.Evaluate(ratio)); });
    IMG_GaugeFilled->SetFillAmount(progress);
}

void TalentBoughtGauge::ChangeHeight(float height, bool immdiately) {
    _height = height;
    // Growth starts from the size on screen: interrupted at 150 on the way to 200, a change to 450
    // runs on from 150.
    const auto grow = [this, from = GetRectTransform().Size()](float ratio) {
        const float share = ratio < 1.0f ? _heightCurve.Evaluate(ratio) : 1.0f;
        GetRectTransform().SetSize({from.x, Engine::Math::Lerp(from.y, _height, share)});
    };
    BehaviourExtensions::SwapCoroutine(*this, _coChange, immdiately ? nullptr : Co_Over(_changeTime, grow));
    if (immdiately) grow(1.0f);
}

}  // namespace Tarnwick
