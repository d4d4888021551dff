#include "ui/panels/hp_info_view.h"

#include "characters/player/hp_data.h"
#include "engine/animation/clip_player.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

ENGINE_REGISTER(HPInfoView_Base)
ENGINE_REGISTER(HPInfoView)

void HPInfoView::OnChangedHP(const HPData& hpData) {
    _progressView->SetProgress(hpData.Percent());
    _progressView->SetText(Engine::Text::Format("{0}/{1}", hpData.CurrHP, hpData.MaxHP));

    // Knocked out is past warning: the defeat screen says so. A maximum of 0 is no reading at all.
    const bool isLow = hpData.MaxHP > 0 && hpData.CurrHP > 0 && hpData.Percent() <= _lowShare;
    if (isLow == _isWarning) return;
    _isWarning = isLow;
    if (_warning) _warning->Play(isLow ? WARN_CLIP : CALM_CLIP);
}

}  // namespace Tarnwick
