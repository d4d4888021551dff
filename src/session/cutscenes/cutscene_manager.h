#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace Tarnwick {

class Cutscene;

/// What came of asking for a cut-scene.
enum class CutsceneEventType : int {
    Unknown = -1,
    Success = 0,
    Fail = 1,
};

/// Plays one cut-scene at a time, far from the field.
class CutsceneManager : public Engine::Object {
public:
    /// `doneCallback` runs when the cut-scene has ended, and never if it could not start.
    CutsceneEventType TryPlayCutscene(int id, std::function<void()> doneCallback);

private:
    void OnPlayDoneFocusedCutscene();

    Engine::Ref<Cutscene> _focusedCutscene;
    std::function<void()> _onPlayDoneCutscene;
};

}  // namespace Tarnwick
