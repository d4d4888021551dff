#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class MeshRenderer;

/// Keeps the mesh renderers on and below its object in sight, those carried there later too: while it is enabled,
/// wherever something solid stands between them and the camera, their silhouette is drawn over it. For what the player
/// must never lose: the dinosaur, and the arrow that leads it.
class SeenThrough : public Component {
public:
    /// Whether the renderers are drawn whole, lit and outlined, over whatever solid stands in front of them, rather
    /// than as a silhouette there. Only a body kept in sight, and its silhouette, still hide them. Such a one is not
    /// among those that creatures fade in front of: nothing solid can hide it.
    bool IsWhole() const { return _whole; }

    /// Those that are enabled now.
    static std::span<SeenThrough* const> All();

    /// The mesh renderers on and below it, inactive ones too, some perhaps destroyed since. They are gathered again
    /// only once one has come below it or left, not in every frame: a body's tree of bones is large.
    std::span<const Ref<MeshRenderer>> Renderers();
    /// Tells those that are enabled that a mesh renderer may have come below one of them, or left one.
    static void RenderersMoved();

private:
    void Awake() override { Apply(IsEnabled()); }
    void OnEnable() override;
    void OnDisable() override;
    void Apply(bool isSeenThrough) const;

    /// For a marker, whose shape, colour and shading are what say what it is: a blue fill in the shape of the leaves
    /// that hide an arrow reads as blue leaves, and a flat one in its colours as a cut-out.
    bool _whole = false;

    std::vector<Ref<MeshRenderer>> _renderers;
    bool _isGathered = false;

    ENGINE_COMPONENT(SeenThrough, Component, _whole)
};

}  // namespace Engine
