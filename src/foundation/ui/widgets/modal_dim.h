#pragma once

#include "engine/scene/component.h"

namespace Quillane {

/// Marks the sheet that darkens the screen behind a popup or a card. While one is up, what speaks of the field keeps
/// out of sight, so that the player reads one thing at a time.
class ModalDim : public Engine::Component {
public:
    /// Whether one is active in the scene, under an enabled canvas.
    static bool IsAnyUp();
    /// Whether one is up that the overlay draws over this object: a screen that came over a popup, say.
    static bool IsAnyUpOver(const Engine::SceneObject& object);

private:
    static bool IsAnyUpOver(int order);

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(ModalDim, Engine::Component)
};

/// The order in which the overlay draws an object: that of the nearest canvas around it that has one of its own.
int DrawingOrder(const Engine::SceneObject& object);

}  // namespace Quillane
