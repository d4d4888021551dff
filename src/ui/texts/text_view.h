#pragma once

#include <optional>
#include <vector>

#include "foundation/ui/ui_base.h"

namespace Tarnwick {

class AttackData;
class DamageText;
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

    /// The number starts above the body that is kept clear (`KeptClear`) where it would rise over it, and drifts away
    /// from it beside it. Where its flight would cross that of a number still in the air, it drifts the other way, or
    /// starts above that one, so that a flurry of hits fans out instead of piling up; it starts above a creature's
    /// panel or a countdown that its flight would cross, and its flight keeps within the screen's sides.
    void Show_Damage(Engine::Transform* target, const AttackData& data);
    /// The experience rises straight up, keeping clear as a number does, and the numbers that follow keep clear of it:
    /// the killing blow's number and the experience it gave are read one above the other.
    void Show_Exp(Engine::Transform* target, int exp);
    /// Nothing if the player has that level.
    void Show_RequireLevel(Engine::Vector3 target, int level);

private:
    /// Where a number has just started, and how far to each side its flight reaches.
    struct Start {
        Engine::Vector2 at;  ///< On the canvas, in its units.
        float low, high;     ///< The least and the greatest x that it covers on its way.
        float rise;          ///< How far above its start it reaches.
        double until;        ///< When it stops holding its place against the next.
    };

    /// How a text flies from its start over its target.
    struct Rising {
        float begin;           ///< Where it starts, above the target.
        float rise;            ///< How far above that it reaches.
        float reach;           ///< Half its width.
        float driftReach = 0;  ///< How far it may drift to either side; it rises straight up if 0.
    };

    struct Flight {
        Engine::Vector2 lift;  ///< From where the number would start over its target.
        std::optional<float> drift;
    };

    /// How a text over `target` must fly to keep clear of the body and of the texts that have just started.
    Flight ClearFlight(const Engine::Transform& target, const Rising& rising);

    Engine::OptionalRef<RequireLevelText> _requireLevelText;
    float _clearance = 40;    ///< Between the kept-clear body and a number's middle.
    float _poseRoom = 0.25f;  ///< How much higher than at rest, as a share of its height, the body may reach.
    float _stackStep = 64;    ///< A number's height: the room kept between two flights that cross.
    float _stackReach = 50;   ///< Half a short number's width, at the least.
    float _stackTime = 0.6f;  ///< How long a start holds its place against the next: a flight.
    float _expReach = 90;     ///< Half the experience's width, at its largest.
    float _expTime = 1.1f;    ///< How long the experience holds its place against the numbers that follow it.
    Engine::Ref<Engine::RectTransform> _RTF_Canvas;
    std::vector<Start> _starts;

    ENGINE_COMPONENT(TextView, TextView_Base, _requireLevelText, _clearance, _poseRoom, _stackStep, _stackReach,
                     _stackTime, _expReach, _expTime)
};

}  // namespace Tarnwick
