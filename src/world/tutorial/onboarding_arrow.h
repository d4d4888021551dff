#pragma once

#include <optional>
#include <vector>

#include "foundation/routines/behaviour_base.h"

namespace Tarnwick {

/// One axis that may be pinned to a value.
struct FixedElement {
    float Value = 0;
    bool IsFixed = false;

    void Reset() { *this = {}; }
    float Apply(float free) const { return IsFixed ? Value : free; }
};

/// Pins for the axes of a position or of a rotation in degrees.
struct FixedData {
    FixedElement x, y, z;

    void Reset() { *this = {}; }
    Engine::Vector3 Apply(Engine::Vector3 free) const { return {x.Apply(free.x), y.Apply(free.y), z.Apply(free.z)}; }
};

/// Floats ahead of the dinosaur and points at a target; close to the target it hovers over it instead. While it is
/// shown, what else floats over the field keeps clear of it, and a sign or a mark such as the quest giver's "!" that it
/// lies on is not drawn: the arrow tells the same.
class OnboardingArrow : public Quillane::BehaviourBase {
public:
    /// How tall a target is taken to be, as the nests and buildings that the tutorial points at are.
    static constexpr float TARGET_HEIGHT = 6;
    static constexpr float FROMDIST_TO_SCALE_RATIO = 3;

    void Show();
    void Hide();
    bool IsShown() const;
    /// What it points at; may be empty.
    Engine::Ref<Engine::Transform> LookTarget() const { return _to; }
    /// Where the player must be able to look while the arrow is shown: the arrow itself, and the foot and the height
    /// of what it points at. Empty while it is hidden or points at nothing.
    std::vector<Engine::Vector3> SightPoints() const;
    /// The upright box round the arrow as the camera draws it now, in pixels from the lower left; none while it is
    /// hidden.
    std::optional<Engine::Rect> DrawnBox() const;

    /// Follows `from`, and jumps to it now.
    void ChangeTrackFrom(Engine::Transform* from);
    /// Within `toDistance` of the target it hovers `induceHeight` above it; with 0 it never does.
    void ChangeLookTo(Engine::Transform* to, float toDistance = 0, float induceHeight = 0);
    /// Keeps the arrow's size, and its distance from the dinosaur, in step with the dinosaur's growth.
    void ChangeScaleAndFromDistanceByLevel(int level);

    void SetActiveFixedTrackX(bool isFixed) { _fixedTrack.x.IsFixed = isFixed; }
    void SetActiveFixedTrackY(bool isFixed) { _fixedTrack.y.IsFixed = isFixed; }
    void SetActiveFixedTrackZ(bool isFixed) { _fixedTrack.z.IsFixed = isFixed; }
    void SetFixedTrackX(float value, bool isFixed) { _fixedTrack.x = {value, isFixed}; }
    void SetFixedTrackY(float value, bool isFixed) { _fixedTrack.y = {value, isFixed}; }
    void SetFixedTrackZ(float value, bool isFixed) { _fixedTrack.z = {value, isFixed}; }
    void ResetFixedTrack() { _fixedTrack.Reset(); }

    void SetActiveFixedLookX(bool isFixed) { _fixedLook.x.IsFixed = isFixed; }
    void SetActiveFixedLookY(bool isFixed) { _fixedLook.y.IsFixed = isFixed; }
    void SetActiveFixedLookZ(bool isFixed) { _fixedLook.z.IsFixed = isFixed; }
    void SetFixedLookX(float value, bool isFixed) { _fixedLook.x = {value, isFixed}; }
    void SetFixedLookY(float value, bool isFixed) { _fixedLook.y = {value, isFixed}; }
    void SetFixedLookZ(float value, bool isFixed) { _fixedLook.z = {value, isFixed}; }
    void ResetFixedLook() { _fixedLook.Reset(); }

private:
    void Awake() override { Hide(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Returns whether the arrow now hovers over the target.
    bool Track();
    void Look(bool isNear);

    Engine::Ref<Engine::SceneObject> _model;
    float _trackingDuration = 0.1f;
    float _lookingDuration = 0.1f;
    std::vector<float> _scales;  ///< By player level, from level 1.

    Engine::Ref<Engine::Transform> _from;
    Engine::Ref<Engine::Transform> _to;
    float _fromDistance = 0;
    float _toDistance = 0;
    float _induceHeight = 0;
    FixedData _fixedTrack;
    FixedData _fixedLook;

    ENGINE_COMPONENT(OnboardingArrow, Quillane::BehaviourBase, _model, _trackingDuration, _lookingDuration, _scales)
};

}  // namespace Tarnwick
