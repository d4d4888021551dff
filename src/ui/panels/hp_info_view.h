#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class ClipPlayer;
}

namespace Tarnwick {

struct HPData;
namespace Legacy {
class ProgressView;
}

/// The widgets of `HPInfoView`.
class HPInfoView_Base : public Quillane::UIBase {
    ENGINE_COMPONENT(HPInfoView_Base, Quillane::UIBase)
};

/// The player's hit-point bar. A fight in the field holds the player's eyes, far from the top strip, so the bar beats
/// while the hit points are low and calms again once they are not.
class HPInfoView : public HPInfoView_Base {
public:
    void OnChangedHP(const HPData& hpData);

    /// Whether the bar now shows that the dinosaur is close to being knocked out.
    bool IsWarning() const { return _isWarning; }

private:
    static constexpr const char* WARN_CLIP = "Warn";
    static constexpr const char* CALM_CLIP = "Calm";

    Engine::Ref<Legacy::ProgressView> _progressView;
    Engine::OptionalRef<Engine::ClipPlayer> _warning;  ///< Loops `Warn` while low, plays `Calm` to settle back.
    float _lowShare = 0.3f;                            ///< At or below this share of the maximum the bar warns.

    bool _isWarning = false;

    ENGINE_COMPONENT(HPInfoView, HPInfoView_Base, _progressView, _warning, _lowShare)
};

}  // namespace Tarnwick
