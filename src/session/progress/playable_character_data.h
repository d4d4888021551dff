#pragma once

#include "engine/core/math.h"

namespace Tarnwick {

/// The file that holds where the dinosaur stood at the last quit.
struct PlayableCharacterData {
    Engine::Vector3 Position = Engine::Math::ONE;

    void Save() const;
    /// False, changing nothing, without a readable file.
    bool TryLoad();
};

}  // namespace Tarnwick
