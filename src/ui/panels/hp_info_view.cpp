#include "ui/panels/hp_info_view.h"

#include "characters/player/hp_data.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

ENGINE_REGISTER(HPInfoView_Base)
ENGINE_REGISTER(HPInfoView)

void HPInfoView::OnChangedHP(const HPData& hpData) {
    _progressView->SetProgress(hpData.Percent());
    _progressView->SetText(Engine::Text::Format("{0}/{1}", hpData.CurrHP, hpData.MaxHP));
}

}  // namespace Tarnwick
