#pragma once

#include "engine/scene/component.h"

namespace Quillane {

/// Marks the sheet that darkens the screen behind a popup or a card. While one is up, what speaks of the field keeps
/// out of sight, so that the player reads one thing at a time.
class ModalDim : public Engine::Component {
public:
    /// Whether one is active in the scene, under an enabled canvas.
    static bool IsAnyUp();

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(ModalDim, Engine::Component)
};

}  // namespace Quillane
