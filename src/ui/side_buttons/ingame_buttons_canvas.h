#pragma once

#include "foundation/routines/behaviour_base.h"
#include "ui/side_buttons/ingame_button_inst.h"

namespace Tarnwick {

class IngameButtonsCinematic;

/// The canvas on which side buttons are presented, one at a time.
class IngameButtonsCanvas : public Quillane::BehaviourBase {
public:
    void Init(IngameButtonAction onStartCinematic, IngameButtonAction onCompleteCinematic);
    /// Does nothing while a presentation runs.
    void Play(IIngameButtonInst* iInst);
    bool IsPlayingCinematic() const;

private:
    void OnStartCinematic(IIngameButtonInst* inst);
    void OnCompleteCinematic(IIngameButtonInst* inst);

    IngameButtonAction _onStartCinematic;
    IngameButtonAction _onCompleteCinematic;
    Engine::Ref<IngameButtonsCinematic> _cinematic;

    ENGINE_COMPONENT(IngameButtonsCanvas, Quillane::BehaviourBase, _cinematic)
};

}  // namespace Tarnwick
