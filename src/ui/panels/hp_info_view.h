#pragma once

#include "foundation/ui/ui_base.h"

namespace Tarnwick {

struct HPData;
namespace Legacy {
class ProgressView;
}

/// The widgets of `HPInfoView`.
class HPInfoView_Base : public Quillane::UIBase {
    ENGINE_COMPONENT(HPInfoView_Base, Quillane::UIBase)
};

/// The player's hit-point bar.
class HPInfoView : public HPInfoView_Base {
public:
    void OnChangedHP(const HPData& hpData);

private:
    Engine::Ref<Legacy::ProgressView> _progressView;

    ENGINE_COMPONENT(HPInfoView, HPInfoView_Base, _progressView)
};

}  // namespace Tarnwick
