#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class MeshRenderer;
class SceneObject;
}  // namespace Engine

namespace Tarnwick {

/// The player's dinosaur, which the numbers and the panels that float over the field keep off, so that the player can
/// always read it.
class KeptClear {
public:
    static void Set(Engine::SceneObject* body);
    /// Its outline on the screen, in pixels from the lower left: the top and the foot of its middle, and its width at
    /// half its height, of its meshes at rest, with room above for a head raised by `poseRoom` of its height. None
    /// without a body, a camera or meshes.
    static std::optional<Engine::Rect> Outline(float poseRoom);
    /// Where what rides over the field stood as it was last placed, in pixels from the lower left: the pointers, the
    /// lifted pieces that could be seen, and the countdowns on the ground. A hit's number starts clear of them.
    static std::span<const Engine::Rect> Riders();
    /// A pointer that floats over the field, such as the tutorial's arrow, while what draws it is active: the lifted
    /// pieces and the countdowns keep clear of what it draws, the numbers start clear of it and give way to it, and the
    /// signs and marks that it lies on are not drawn.
    static void AddPointer(Engine::SceneObject& pointer);
    static void RemovePointer(Engine::SceneObject& pointer);
    /// The upright box round what a pointer draws, as the main camera draws it now, in pixels from the lower left: the
    /// boxes of its meshes as they stand. None while it is hidden, or reaches behind the camera.
    static std::optional<Engine::Rect> PointerBox(const Engine::SceneObject& pointer);
    /// Starts the pass that places what rides over the field once the late updates of each frame have run, if it has
    /// not started: a lifted piece starts it itself, and a countdown on the ground, which the pass places first, asks.
    static void StartPlacing();
};

/// What floats over the field on a creature, such as an enemy's panel and the mark that it has seen the dinosaur.
/// Where the camera would show it over the body that is kept clear or over another such piece nearer the camera, it
/// stands just above that instead, all of it together, or beside the first such piece where that is nearer; where it
/// would reach past an edge of the screen, it moves in; and it goes back to its place once that is clear. Where any of
/// that would take it further from its creature than it stands at rest by more than `_beside`, or move it in over the
/// field from an edge that its creature stands beyond, it would read as nobody's, or as another's: it is not drawn
/// there, but waits at its place until it can stand beside its creature again. Its drawn box takes in the canvases and
/// sprites below it that can be seen, which stand above its own place. It is placed once the components' late updates
/// have run, so against the camera as the frame draws it, wherever the rig stands in their order.
class LiftedClear : public Engine::Component {
public:
    /// Pixels between two pieces, one above or beside the other, and between a piece and an edge of the screen.
    static constexpr float GAP = 4;

    /// Places each lifted piece that is enabled; the frame's own call comes after the late updates.
    static void PlaceAll();
    /// Where it stands unlifted, in the world: the place of what it rides on.
    Engine::Vector3 RestPosition() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Its drawn box where it would stand unlifted, and that place; no box while nothing of it can be seen there.
    std::optional<Engine::Rect> BoxAtRest(const Engine::Vector3& rest);
    /// Moves it by `by` pixels from its place, and what it carries with it.
    void Place(const Engine::Vector3& rest, Engine::Vector2 by);
    /// In pixels from the lower left: of all its parts, which stand where they would be drawn wherever they stood, and
    /// of those that can be seen where they stand.
    struct Boxes {
        std::optional<Engine::Rect> all;
        std::optional<Engine::Rect> seen;
    };
    Boxes DrawnBoxes() const;
    /// Whether its drawn box, `placed` rather than `atRest`, in pixels, would stand further from what it rides on than
    /// `_beside` beyond where it stands at rest, as the main camera draws them: the meshes at rest and the place.
    bool IsAwayFromOwner(const Engine::Rect& placed, const Engine::Rect& atRest, const Engine::Vector3& rest,
                         float layoutScale) const;
    /// Hides what it carries, or shows it again, while it cannot stand beside its creature.
    void SetAway(bool isAway);

    float _clearance = 10;  ///< Pixels between the top of the body and the foot of the piece.
    /// How much higher than at rest, as a share of its height, the body may reach.
    static constexpr float POSE_ROOM = 0.25f;

    /// How far in pixels what it carries may reach up and to each side of its own place.
    float _reach = 300;
    /// How much further in units of the layout than at rest its drawn box may stand from its creature, and still be
    /// read as its.
    float _beside = 150;
    Engine::Vector3 _rest{0};
    bool _isAway = false;
    /// The meshes of what it rides on, once found.
    mutable std::vector<Engine::Ref<Engine::MeshRenderer>> _ownerMeshes;
    mutable bool _hasOwnerMeshes = false;

    ENGINE_COMPONENT(LiftedClear, Engine::Component, _clearance, _reach, _beside)
};

}  // namespace Tarnwick
