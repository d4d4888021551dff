/*
 * Shows an ally's progress to its next level as a bar in one of three looks.
 */
#include "progression/allies/views/ally_exp_progress_bar.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/progress/progress_view.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyExpProgressBar_Base)
ENGINE_REGISTER(AllyExpProgressBar)

void AllyExpProgressBar::SetProgress(int current, int max, bool isUpgradable, bool isMaxLevel) {
    // A card that only counts never comes here, and so shows no bar.
    GetObject().SetActive(true);
    // The maximum level wins over isUpgradable, so exactly one of the three objects is on.
    IMG_BlueBar->GetObject().SetActive(!isMaxLevel && !isUpgradable);
    IMG_GreenBar->GetObject().SetActive(!isMaxLevel && isUpgradable);
    TMP_MaxExp->GetObject().SetActive(isMaxLevel);
    _progressView->SetText(isMaxLevel ? "" : Engine::Text::Format("{0}/{1}", current, max));
    // Clamping caps a surplus: 12 of 10 fills the bar to 1.0 while the text reads 12/10.
    _progressView->SetProgress(
        isMaxLevel ? 1.0f : Engine::Math::Clamp01(static_cast<float>(current) / static_cast<float>(max)));
}

}  // namespace Tarnwick
