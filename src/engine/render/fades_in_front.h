#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

struct CameraView;
class MeshRenderer;

/// Lets what it keeps in sight be seen through its object: while the renderers on and below it stand between the main
/// camera and a body that is kept in sight (`SeenThrough`, but not one kept whole), they fade to `_opacity`, easing in
/// and out so that nothing pops. For creatures, which come and go in front of the dinosaur too often for a silhouette
/// to read: a deep blue shape on a blue or dark beast is lost on it. Until it is about half gone, the silhouette still
/// shows over it, since through a body that is mostly there the dinosaur's own colours are too faint to make out. What
/// it shows above itself (bars, names) is not faded.
class FadesInFront : public Component {
public:
    /// From 0, as it is drawn, to 1, as faint as it gets.
    float Fade() const { return _fade; }

    /// Eases every enabled one towards whether it now stands in front; the easing runs on the unscaled clock, so that
    /// a creature also clears the view while the game is slowed or stopped under a popup.
    static void UpdateAll();

    /// Where a body is drawn: its box on the screen, from -1 to 1 across, the depth of its middle, and that middle.
    struct Drawn {
        Rect box;
        float depth = 0.0f;
        Vector3 middle{};
    };

private:
    void OnEnable() override;
    void OnDisable() override;
    void CollectRenderers();
    /// Eases it by `seconds` towards whether it stands in front of any of the kept bodies: never without a view.
    void Ease(const CameraView* view, std::span<const Drawn> kept, float seconds);
    void Apply(float opacity) const;

    /// How much of it is left at the faintest.
    float _opacity = 0.4f;
    /// Seconds from drawn to faint, and back.
    float _easeTime = 0.25f;

    float _fade = 0.0f;
    std::vector<Ref<MeshRenderer>> _renderers;

    ENGINE_COMPONENT(FadesInFront, Component, _opacity, _easeTime)
};

}  // namespace Engine
