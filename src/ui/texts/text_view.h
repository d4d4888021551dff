#pragma once

#include <vector>

#include "foundation/ui/ui_base.h"

namespace Tarnwick {

class AttackData;
class RequireLevelText;

/// The widgets of `TextView`.
class TextView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::RectTransform> RTF_Root;
    Engine::Ref<Engine::RectTransform> RTF_AnchorTarget;

    ENGINE_COMPONENT(TextView_Base, Quillane::UIBase, RTF_Root, RTF_AnchorTarget)
};

/// Hosts the texts that float over the world.
class TextView : public TextView_Base {
public:
    void Init(Engine::RectTransform* canvas);

    /// The number starts above the body given to `KeepClearOf` where it would start on it, and above the numbers
    /// that have just started where it would, so that a flurry of hits fans upwards instead of piling up.
    void Show_Damage(Engine::Transform* target, const AttackData& data);
    /// The player's dinosaur, which the numbers of the hits around it must not hide.
    void KeepClearOf(Engine::SceneObject& body) { _keptClear = &body; }
    void Show_Exp(Engine::Transform* target, int exp);
    /// Nothing if the player has that level.
    void Show_RequireLevel(Engine::Vector3 target, int level);

private:
    struct Start {
        Engine::Vector2 at;  ///< On the canvas, in its units.
        double time;
    };

    /// How far a number must be moved from where `beginPosY` over `target` would start it.
    Engine::Vector2 ClearLift(const Engine::Transform& target, float beginPosY);

    Engine::OptionalRef<RequireLevelText> _requireLevelText;
    float _clearance = 40;    ///< Between the kept-clear body's head and a number's start.
    float _stackStep = 64;    ///< A number's height, at which it starts over one that has just started.
    float _stackReach = 140;  ///< How far apart sideways two starts may lie and still cover each other.
    float _stackTime = 0.6f;  ///< How long a start holds its place against the next: a flight.
    Engine::Ref<Engine::RectTransform> _RTF_Canvas;
    Engine::OptionalRef<Engine::SceneObject> _keptClear;
    std::vector<Start> _starts;

    ENGINE_COMPONENT(TextView, TextView_Base, _requireLevelText, _clearance, _stackStep, _stackReach, _stackTime)
};

}  // namespace Tarnwick
