#pragma once

#include <initializer_list>

#include "creatures/stance.h"

namespace Creatures {

/// What the acts need to know of the body that performs them.
struct Performer {
    Performer(const Figure& figure, bool sprints);

    Plan plan;
    float legLength = 0.8f;
    float middleHeight;  ///< Of the trunk's centre above the ground.
    float halfWidth;     ///< Of the trunk.
    bool isArmed;        ///< Carries something in the right hand.
    bool isSprinter;     ///< Runs in long bounds, to match the player's speed.

    bool IsAfloat() const { return plan == Plan::Swimmer || plan == Plan::Flyer; }
    bool IsOnAllFours() const { return plan == Plan::Quadruped || plan == Plan::Sprawler; }
};

/// A movement, as the stance at each moment from 0 to 1. Every blow lands at 0.5, which the controllers rely on.
using Act = Stance (*)(const Performer& performer, float time);

/// How a gait covers ground.
struct Gait {
    float stride;   ///< How far a foot travels while it is down.
    float contact;  ///< The share of the cycle for which it is down.
    float duration;

    static Gait Walk(const Performer& performer);
    static Gait Run(const Performer& performer);
    /// The ground speed at which the feet do not slip.
    float Speed() const { return stride / (contact * duration); }
};

namespace Acts {

// Loops.
Stance Idle(const Performer& performer, float time);
Stance LookAround(const Performer& performer, float time);
Stance Forage(const Performer& performer, float time);
Stance Walk(const Performer& performer, float time);
Stance Run(const Performer& performer, float time);

// Blows.
Stance Bite(const Performer& performer, float time);
Stance RunningBite(const Performer& performer, float time);
Stance Headbutt(const Performer& performer, float time);
Stance Scratch(const Performer& performer, float time);
Stance Spin(const Performer& performer, float time);
Stance Tackle(const Performer& performer, float time);
Stance Charge(const Performer& performer, float time);
Stance Slam(const Performer& performer, float time);
Stance Punch(const Performer& performer, float time);
Stance Club(const Performer& performer, float time);
Stance Shoot(const Performer& performer, float time);
/// Breathes out from 0.23 to 0.7.
Stance Breath(const Performer& performer, float time);

// Displays and mishaps.
Stance Roar(const Performer& performer, float time);
Stance Greet(const Performer& performer, float time);
Stance WakeUp(const Performer& performer, float time);
Stance Death(const Performer& performer, float time);

// Gestures that start and end at rest, to be added on top of another act.
Stance Flinch(const Performer& performer, float time);
Stance Snarl(const Performer& performer, float time);
Stance Shrug(const Performer& performer, float time);
Stance Recoil(const Performer& performer, float time);

}  // namespace Acts
}  // namespace Creatures
