#pragma once

#include <set>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

namespace Legacy {
class ProgressView;
}
class AnimationEventTrigger;

/// The widgets of `EvolutionStonePopupView`.
class EvolutionStonePopupView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Animator> AMT_BG;
    Engine::OptionalRef<Engine::Button> BTN_Complete;
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::Label> TMP_Description;
    std::vector<Engine::Ref<Engine::Image>> LIST_IMG_Stone;

    ENGINE_COMPONENT(EvolutionStonePopupView_Base, Quillane::UIBase, AMT_BG, BTN_Complete, BTN_Close, TMP_Description,
                     LIST_IMG_Stone)
};

/// Shows the evolution stones found so far, and the arrival of a new one.
class EvolutionStonePopupView : public EvolutionStonePopupView_Base {
public:
    /// The close button was pressed; cleared each time. Subscribe with `AddOnce`.
    Engine::Event<> DisposableEvtOnClose;

    int MaxStoneCount() const { return static_cast<int>(LIST_IMG_Stone.size()); }

    void Init(const std::set<int>& activeStoneIdxSet);
    void Show();
    /// Nothing while a stone is arriving.
    void Hide();
    /// `index` counts from 0.
    void GatherStone(int index);
    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float GATHER_TIME = 0.6f;

    Engine::Routine Co_Gather(Engine::Ref<Engine::Image> slot);
    float GatheredShare() const;
    void RefreshGauge();

    Engine::Ref<AnimationEventTrigger> _animEventTrigger;
    Engine::Ref<Legacy::ProgressView> _progressView;

    std::vector<Engine::Asset<Engine::Sprite>> _stoneSprites;
    int _shownCount = 0;
    Engine::RoutineHandle _coGather;

    ENGINE_COMPONENT(EvolutionStonePopupView, EvolutionStonePopupView_Base, _animEventTrigger, _progressView)
};

}  // namespace Tarnwick
