/*
 * Computes the pose of a creature at a moment of an act, from nothing but the Performer's build
 * and the time. An act usually takes the Stance from Alive, or from another act, and then adds to
 * it or overwrites parts of it with curves made by Keys, Pulse, Hold and Wave. No state is kept
 * between calls, so any moment can be asked for in any order. What matters is the order of lines
 * within an act: += keeps what the base put in a field, and = throws it away. Acts are written for
 * times from 0 to 1.
 */
#include "creatures/acts.h"

#include <glm/gtc/constants.hpp>

namespace Creatures {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float JAW_AJAR = 5;

/// A curve that eases from each (time, value) key to the next.
float Keys(float time, std::initializer_list<vec2> keys) {
    // The list must hold at least one key, and times must rise. Before the first key and after the
    // last the curve stays at that key's value.
    vec2 previous = *keys.begin();
    if (time <= previous.x) return previous.y;
    for (vec2 key : keys) {
        // Getting here means previous.x <= time < key.x, so smoothstep has a span wider than zero
        // to divide by. With keys {0.15, 0} and {0.55, 1}, time 0.35 is halfway and gives 0.5.
        if (time < key.x) return glm::mix(previous.y, key.y, glm::smoothstep(previous.x, key.x, time));
        previous = key;
    }
    return previous.y;
}

/// Rises from 0 to 1 and falls back.
float Pulse(float time, float start, float peak, float end) {
    return Keys(time, {{start, 0}, {peak, 1}, {end, 0}});
}

// Rises from 0 to 1 between `start` and `from`, stays at 1 up to `until`, and is back at 0 by
// `end`. Most acts use it as an envelope that lets a movement fade in and out.
float Hold(float time, float start, float from, float until, float end) {
    return Keys(time, {{start, 0}, {from, 1}, {until, 1}, {end, 0}});
}

// Counts in whole cycles, so Wave(0.25) is 1. A whole multiple of time therefore ends an act where
// it began, which is what lets it repeat without a jump.
float Wave(float cycles) {
    return std::sin(glm::two_pi<float>() * cycles);
}

/// The two halves of any blow: drawing back, then striking.
struct Blow {
    // The two overlap, so the body passes from one into the other without stopping: at time 0.4
    // windUp has fallen to 0.5 while strike has risen to about 0.35. Strike is full from 0.49 to
    // 0.58, and both are 0 at times 0 and 1.
    explicit Blow(float time) : windUp(Pulse(time, 0, 0.32f, 0.48f)), strike(Hold(time, 0.34f, 0.49f, 0.58f, 1)) {}

    float windUp;
    float strike;
};

void Wag(Stance& stance, float cycles, float degrees) {
    for (size_t i = 0; i < stance.tail.size(); i++) {
        // Each bone runs 0.14 of a cycle behind the one before it, so the swing travels along the
        // tail.
        stance.tail[i].y += degrees * Wave(cycles - 0.14f * static_cast<float>(i));
    }
}

void RaiseTail(Stance& stance, float degrees) {
    for (vec3& bone : stance.tail) bone.x += degrees;
}

// Gives both arms the same turn. Acts whose arms differ write stance.arms themselves.
void MoveArms(Stance& stance, vec3 turn) {
    for (vec3& arm : stance.arms) arm += turn;
}

/// What every act starts from: a slightly open mouth, loose elbows, and the wingbeat that keeps a flyer up.
Stance Alive(const Performer& performer, float beats) {
    Stance stance;
    stance.jaw = JAW_AJAR;
    stance.wings = 8 * Wave(beats);
    // The tips trail the wings by 0.15 of a cycle, which makes the wing bend as it beats.
    stance.wingTips = 8 * Wave(beats - 0.15f);
    if (performer.plan == Plan::Human) {
        stance.head.x = -9;  // The camera is above, so a level face would hide under its hat.
        // Arm 0 is the one that carries the weapon, so it alone is bent further when armed.
        stance.elbows = {performer.isArmed ? 60.0f : 15.0f, 15};
    } else if (performer.plan == Plan::Flyer) {
        stance.wings *= 3.2f;
        stance.wingTips *= 3;
        // Has the opposite sign to the wingbeat, so the body moves against the wings.
        stance.shift.y = -0.1f * Wave(beats);
    } else if (performer.plan == Plan::Swimmer) {
        stance.wings *= 2;
        stance.wingTips *= 2;
        stance.shift.y = 0.05f * Wave(beats);
    }
    return stance;
}

// Gives a foot's place around its rest point. Both divisions need gait.contact to lie strictly
// between 0 and 1.
Stance::Step Footfall(const Gait& gait, float phase, float lift) {
    // Callers pass times past 1 and times shifted by half a cycle, which this folds back into one
    // step.
    phase = glm::fract(phase);
    // A planted foot slides back at an even speed, from half a stride ahead to half a stride
    // behind, as the ground does under a moving body. With contact 0.5, phase 0.25 puts it right
    // in the middle.
    if (phase < gait.contact) return {{0, 0, gait.stride * (0.5f - phase / gait.contact)}};
    const float swing = (phase - gait.contact) / (1 - gait.contact);
    // Starts where the planted half ended, at -0.5 stride, and ends at +0.5 where the next contact
    // begins, so the foot does not jump. The height is half a sine, reaching `lift` midway. The
    // turn goes to about 38 a quarter of the way through and about -18 at three quarters.
    return {{0, lift * Wave(0.5f * swing), gait.stride * (glm::smoothstep(0.0f, 1.0f, swing) - 0.5f)},
            28 * Wave(swing) + 14 * Wave(0.5f * swing)};
}

/// `effort` is 0 for a walk and 1 for a run.
Stance Travel(const Performer& performer, const Gait& gait, float time, float effort) {
    Stance stance = Alive(performer, time);
    const float sway = Wave(time);
    if (performer.plan == Plan::Machine) {
        stance.lean.y = 0.025f * Wave(2 * time);
        stance.hips = {-2 * effort, 0, 1.2f * sway};
        // A machine has no footfalls, so its feet stay as Alive left them.
        return stance;
    }
    if (performer.IsAfloat()) {
        const float wriggle = performer.plan == Plan::Swimmer ? 1 + 0.4f * effort : 0.2f;
        stance.hips = {performer.plan == Plan::Flyer ? 8 + 8 * effort : 0, 7 * wriggle * Wave(time + 0.2f), 0};
        // Turns the neck back by as much as the hips turn, so that the head holds its course while
        // the body wriggles.
        stance.neck.y = -stance.hips.y;
        Wag(stance, time, 17 * wriggle);
        return stance;
    }

    const float lift = performer.legLength * (0.22f + 0.2f * effort);
    // Feet 0 and 3 step together, and 1 and 2 half a cycle later, so the legs work in crossed
    // pairs.
    stance.feet = {Footfall(gait, time, lift), Footfall(gait, time + 0.5f, lift), Footfall(gait, time + 0.5f, lift),
                   Footfall(gait, time, lift)};
    // A walker is highest over the planted foot, and a runner lowest.
    const float bounce = Wave(2 * time - gait.contact + 0.25f) * (1 - 2 * effort);
    // In leg lengths a walk stays between -0.075 and -0.005, just under the standing height, while
    // a run goes from -0.125 up to 0.045.
    stance.lean.y = performer.legLength * ((0.035f + 0.05f * effort) * bounce - 0.04f);
    stance.head.x += 3 * bounce;
    stance.jaw += 9 * effort;
    // Is 1 at time 0, when feet 0 and 3 are furthest forward, and -1 half a cycle later.
    const float swing = Wave(time + 0.25f);
    if (performer.plan == Plan::Human) {
        stance.hips = {4 + 9 * effort, -7 * swing, 0};
        stance.chest.y = 14 * swing;
        // The sideways turns of hips, chest and head are -7, 14 and -7 times swing. They add up to
        // nothing, so the face keeps pointing ahead.
        stance.head += vec3(-8 * effort, -7 * swing, 0);
        const float pump = (30 + 28 * effort) * swing;
        stance.arms = {vec3(performer.isArmed ? 0.3f * pump : pump, 0, 8), vec3(-pump, 0, 8)};
        // Keeps an armed elbow at its 60 while walking, where 20 would straighten it; in a run
        // both elbows reach 75.
        stance.elbows = {std::max(stance.elbows[0], 20 + 55 * effort), 20 + 55 * effort};
        return stance;
    }
    const float twist = performer.plan == Plan::Sprawler ? 13 : 5;
    stance.hips = {performer.IsOnAllFours() ? 0 : 3 + 9 * effort, -twist * swing, 3.5f * sway};
    stance.chest.y = 1.6f * twist * swing;
    // Here too the turns of hips, chest and neck cancel out: -1 + 1.6 - 0.6 times twist.
    stance.neck = {-0.7f * stance.hips.x, -0.6f * twist * swing, -2 * sway};
    stance.arms = {vec3(20 * swing, 0, 0), vec3(-20 * swing, 0, 0)};
    Wag(stance, time + 0.1f, twist + 6);
    RaiseTail(stance, -3 * bounce);
    return stance;
}

}  // namespace

// The width is measured on the spine's surface where there is one, and is otherwise a fixed 0.36.
// Death needs it to lay the body on the ground.
Performer::Performer(const Figure& figure, bool sprints)
    : plan(figure.plan),
      middleHeight(figure.JointPosition("Center").y),
      halfWidth(figure.surfaces.contains("spine") && plan != Plan::Human
                    ? figure.surfaces.at("spine").At(1.5f, 90).position.x
                    : 0.36f),
      isArmed(figure.traits["armed"]->Bool(false)),
      isSprinter(sprints) {
    if (figure.FindJoint("ThighR") >= 0 && !IsAfloat()) {
        const vec3 hip = figure.JointPosition("ThighR");
        // Measures from the hip down to height 0 and out sideways to the foot, leaving out any
        // distance forward or back. A hip at 0.8 with its foot 0.6 further out makes a leg of 1.
        // Creatures that float or have no ThighR keep the default length.
        legLength = glm::length(vec2(hip.y, figure.JointPosition("FootR").x - hip.x));
    }
}

Gait Gait::Walk(const Performer& performer) {
    // Contact 0.5 means that one pair of feet comes down just as the other lifts. The last value
    // grows with the root of the leg length, as a pendulum's period does, so a leg four times as
    // long doubles it.
    return {1.05f * performer.legLength, 0.5f, performer.IsAfloat() ? 0.9f : 0.62f * std::sqrt(performer.legLength)};
}

Gait Gait::Run(const Performer& performer) {
    // Contact below 0.5 leaves moments with no foot on the ground: 0.12 of the cycle at 0.44, and
    // 0.4 of it for a sprinter.
    return {1.25f * performer.legLength, performer.isSprinter ? 0.3f : 0.44f,
            performer.IsAfloat() ? 0.55f : 0.47f * std::sqrt(performer.legLength)};
}

namespace Acts {

Stance Idle(const Performer& performer, float time) {
    Stance stance = Alive(performer, performer.plan == Plan::Flyer ? 3 * time : time);
    if (performer.plan == Plan::Machine) {
        stance.lean.y = 0.012f * Wave(8 * time);
        return stance;
    }
    const float breath = Wave(2 * time);
    // Runs from -0.05 to 0, so breathing only lowers the body and does not pull the feet off the
    // ground.
    stance.lean.y = 0.025f * (breath - 1);
    stance.chest.x = -1.5f * breath;
    stance.head.x += 2.5f * Wave(2 * time - 0.2f);
    stance.jaw += 3 * breath;
    stance.blink = Pulse(time, 0.68f, 0.725f, 0.78f);
    MoveArms(stance, {4 * Wave(2 * time - 0.15f), 0, 2 * breath});
    Wag(stance, time, 8);
    return stance;
}

Stance LookAround(const Performer& performer, float time) {
    Stance stance = Idle(performer, time);
    // Looks to one side, then the other. The curve is 0 at both ends, so the act joins on to Idle.
    const float look = Keys(time, {{0.05f, 0}, {0.18f, 1}, {0.38f, 1}, {0.55f, -1}, {0.8f, -1}, {0.95f, 0}});
    stance.neck += vec3(-6 * std::abs(look), 18 * look, 0);
    stance.head += vec3(0, 22 * look, performer.plan == Plan::Machine ? 0 : 7 * look);
    return stance;
}

Stance Forage(const Performer& performer, float time) {
    Stance stance = Idle(performer, time);
    const float busy = Hold(time, 0.05f, 0.25f, 0.75f, 0.95f);
    if (performer.plan == Plan::Human) {
        // Scratching the head.
        stance.arms[1] += busy * vec3(-30, 0, 115 + 8 * Wave(5 * time));
        stance.elbows[1] += 50 * busy;
        stance.head.z -= 10 * busy;
    } else if (performer.plan != Plan::Machine) {
        const float stoop = performer.plan == Plan::Biped ? 1 : 0.3f;
        stance.hips.x += 14 * stoop * busy;
        stance.neck.x += (10 + 12 * stoop) * busy;
        stance.head += busy * vec3(6, 8 * Wave(2 * time), 0);
        // 1 + Wave does not fall below 0, so chewing opens the mouth by 0 to 16 more and cannot
        // push the jaw shut.
        stance.jaw += 8 * busy * (1 + Wave(5 * time));
    }
    return stance;
}

Stance Walk(const Performer& performer, float time) {
    return Travel(performer, Gait::Walk(performer), time, 0);
}

Stance Run(const Performer& performer, float time) {
    return Travel(performer, Gait::Run(performer), time, 1);
}

Stance Bite(const Performer& performer, float time) {
    Stance stance = Alive(performer, time);
    const Blow blow(time);
    const float stoop = performer.plan == Plan::Biped || performer.plan == Plan::Flyer ? 1 : 0.25f;
    stance.lean = {0, -0.08f * blow.strike, 0.42f * blow.strike - 0.22f * blow.windUp};
    stance.shift.z = 0.25f * blow.strike;
    stance.hips.x = stoop * (15 * blow.strike - 10 * blow.windUp);
    stance.neck.x = 14 * stoop * blow.strike - 14 * blow.windUp;
    stance.head = {-14 * blow.strike - 16 * blow.windUp, 12 * Hold(time, 0.5f, 0.6f, 0.7f, 0.9f) * Wave(4 * time), 0};
    // The jaw is widest at 0.42 and shut at 0.5, just after the strike reaches its full length.
    // Starting and ending at JAW_AJAR matches the mouth of the other acts.
    stance.jaw = Keys(time, {{0, JAW_AJAR}, {0.3f, 46}, {0.42f, 50}, {0.5f, -2}, {0.8f, 0}, {1, JAW_AJAR}});
    MoveArms(stance, {25 * blow.strike - 35 * blow.windUp, 0, 0});
    RaiseTail(stance, 9 * blow.strike - 4 * blow.windUp);
    return stance;
}

Stance RunningBite(const Performer& performer, float time) {
    Stance stance = Run(performer, time);
    const Stance bite = Bite(performer, time);
    stance.lean.z += 0.5f * bite.lean.z;
    stance.hips.x += 0.5f * bite.hips.x;
    stance.neck.x += bite.neck.x;
    stance.head += bite.head;
    // Replaced and not added, because both acts already include the resting gap of the mouth. Of
    // the lunge only half is used, and the feet are left to Run.
    stance.jaw = bite.jaw;
    return stance;
}

Stance Headbutt(const Performer& performer, float time) {
    Stance stance = Alive(performer, time);
    const Blow blow(time);
    const float lowered = Hold(time, 0, 0.28f, 0.48f, 0.62f);
    const float toss = Pulse(time, 0.48f, 0.64f, 1);
    stance.lean = {0, -0.1f * lowered, 0.3f * blow.strike - 0.25f * blow.windUp};
    stance.shift.z = 0.55f * blow.strike;
    stance.hips.x = (performer.IsOnAllFours() ? 4 : 20) * lowered;
    // The toss rises while the lowering fades, so the neck whips from 12 to -12 between about 0.48
    // and 0.64.
    stance.neck.x = 12 * lowered - 12 * toss;
    stance.head.x += 18 * lowered - 18 * toss;
    stance.jaw += 14 * toss;
    RaiseTail(stance, 10 * lowered);
    return stance;
}

Stance Scratch(const Performer& performer, float time) {
    Stance stance = Alive(performer, time);
    const Blow blow(time);
    // Goes from 1 at full wind-up to -1 at full strike, so everything scaled by it swings right
    // across.
    const float sweep = blow.windUp - blow.strike;
    stance.shift = {0, 0.25f * Pulse(time, 0.2f, 0.38f, 0.52f), 0.55f * blow.strike};
    stance.hips = {8 * blow.strike - 20 * blow.windUp, 18 * sweep, 8 * sweep};
    stance.chest.y = 14 * sweep;
    stance.head += vec3(12 * blow.windUp, -18 * sweep, 0);
    stance.jaw += 24 * (blow.windUp + blow.strike);
    MoveArms(stance, blow.windUp * vec3(-85, 25, 20) + blow.strike * vec3(25, -25, 0));
    for (size_t foot = 2; foot < 4; foot++) stance.feet[foot].offset = blow.windUp * vec3(0, 0.6f, 0.2f);
    for (vec3& bone : stance.tail) bone.y = -14 * sweep;
    return stance;
}

Stance Spin(const Performer& performer, float time) {
    Stance stance = Alive(performer, time);
    const float whirl = Hold(time, 0.25f, 0.42f, 0.6f, 0.9f);
    const float coil = Pulse(time, 0, 0.24f, 0.4f);
    // Winds back by 32, goes 12 past the full turn and settles at 360, which looks the same as 0,
    // so the next act can follow without a turn back.
    stance.tumble.y = Keys(time, {{0, 0}, {0.24f, -32}, {0.8f, 372}, {1, 360}});
    if (performer.plan == Plan::Machine) {
        // Hands the whole turn to the head and leaves the body with the head's resting pose, so a
        // machine spins only its top.
        std::swap(stance.tumble, stance.head);
        return stance;
    }
    stance.shift += vec3(0, 0.22f * Pulse(time, 0.26f, 0.5f, 0.76f), 0.4f * whirl);
    stance.lean.y = -0.12f * coil;
    stance.neck.y = 18 * whirl - 12 * coil;
    const float lash = Keys(time, {{0, 0}, {0.24f, 14}, {0.4f, -22}, {0.55f, 4}, {0.8f, 20}, {1, 0}});
    for (vec3& bone : stance.tail) bone.y = lash;
    MoveArms(stance, {0, 0, 70 * whirl});
    return stance;
}

Stance Tackle(const Performer& performer, float time) {
    Stance stance = Alive(performer, time);
    const Blow blow(time);
    stance.shift += vec3(0, 0.4f * Pulse(time, 0.3f, 0.43f, 0.58f), 1.1f * blow.strike - 0.2f * blow.windUp);
    stance.tumble = blow.strike * vec3(0, 48, 12);
    stance.squash = 0.16f * blow.windUp + 0.1f * Pulse(time, 0.5f, 0.6f, 0.75f);
    stance.neck.y = -22 * blow.strike;
    stance.blink = Pulse(time, 0.42f, 0.52f, 0.7f);
    RaiseTail(stance, 12 * blow.strike);
    return stance;
}

Stance Charge(const Performer& performer, float time) {
    Stance stance = Headbutt(performer, time);
    const float pawing = Hold(time, 0, 0.08f, 0.5f, 0.62f);
    // Five run cycles fit into the act, but `pawing` fades them out by 0.62, after the rush has
    // begun.
    const Stance running = Run(performer, 5 * time);
    for (size_t foot = 0; foot < stance.feet.size(); foot++)
        stance.feet[foot].offset = running.feet[foot].offset * pawing;
    // Replaces Headbutt's own lunge: back by 0.6 first, then forward to 1.4 at 0.5.
    stance.shift.z = Keys(time, {{0, 0}, {0.3f, -0.6f}, {0.5f, 1.4f}, {0.62f, 1.3f}, {1, 0}});
    stance.squash = 0.12f * Pulse(time, 0.46f, 0.53f, 0.68f);
    return stance;
}

Stance Slam(const Performer& performer, float time) {
    Stance stance = Alive(performer, 2 * time);
    const float crouch = Pulse(time, 0, 0.18f, 0.28f);
    const float leap = Hold(time, 0.2f, 0.34f, 0.41f, 0.5f);
    const float landing = Pulse(time, 0.47f, 0.54f, 0.9f);
    // A flyer hovers, so its landing takes it 0.8 lower than where it started. Adding keeps the
    // bob that Alive gave it.
    stance.shift.y += 1.1f * leap - (performer.plan == Plan::Flyer ? 0.8f * landing : 0);
    stance.tumble.x = -16 * leap;
    stance.squash = 0.16f * crouch - 0.08f * leap + 0.22f * landing;
    stance.jaw += 30 * leap + 15 * landing;
    stance.wings += 35 * leap - 25 * landing;
    if (performer.plan != Plan::Machine) stance.chest.x = 14 * landing;
    MoveArms(stance, {(performer.plan == Plan::Human ? -165 : -50) * leap - 40 * landing, 0, 0});
    RaiseTail(stance, 14 * leap);
    return stance;
}

Stance Punch(const Performer& performer, float time) {
    Stance stance = Alive(performer, time);
    const Blow blow(time);
    stance.lean = {0, -0.05f * blow.strike, 0.2f * blow.strike - 0.1f * blow.windUp};
    stance.shift.z = 0.3f * blow.strike;
    stance.chest = {12 * blow.strike, 35 * (blow.windUp - blow.strike), 0};
    // Takes back 70 percent of the chest's turn, so a twist of 35 moves the face by only 10.5. The
    // chest has to be set first.
    stance.head += -0.7f * stance.chest;
    stance.arms = {vec3(40 * blow.windUp - 100 * blow.strike, 20 * blow.strike, 0), vec3(30 * blow.strike, 0, 0)};
    stance.elbows = {stance.elbows[0] * (1 - blow.strike) + 60 * blow.windUp, 15 + 70 * (blow.windUp + blow.strike)};
    return stance;
}

Stance Club(const Performer& performer, float time) {
    Stance stance = Punch(performer, time);
    const Blow blow(time);
    stance.chest = {22 * blow.strike - 14 * blow.windUp, 18 * (blow.windUp - blow.strike), 0};
    // Punch worked out its head from its own chest, which has just been replaced, so the head is
    // set anew with the -9 of a human at rest.
    stance.head = {-9 - 12 * blow.strike, 0, 0};
    stance.arms[0] = {-150 * blow.windUp - 55 * blow.strike, 0, 25 * blow.windUp};
    stance.elbows[0] -= 80 * blow.windUp;
    return stance;
}

Stance Shoot(const Performer& performer, float time) {
    Stance stance = Alive(performer, time);
    const float aim = Hold(time, 0, 0.25f, 0.78f, 1);
    const float kick = Pulse(time, 0.48f, 0.55f, 0.8f);
    stance.recoil = 0.4f * kick;
    stance.lean.z = -0.1f * kick;
    stance.hips.x = -5 * kick;
    stance.arms = {vec3(-72 * aim - 18 * kick, -12 * aim, 0), vec3(-65 * aim - 12 * kick, -50 * aim, 0)};
    stance.elbows[0] = glm::mix(stance.elbows[0], 18.0f, aim);
    return stance;
}

Stance Breath(const Performer& performer, float time) {
    Stance stance = Alive(performer, 2 * time);
    const float inhale = Pulse(time, 0, 0.14f, 0.24f);
    const float blast = Hold(time, 0.15f, 0.23f, 0.7f, 0.92f);
    // One full cycle fills the time of the steady blast, 0.23 to 0.7, so the head sweeps to one
    // side near 0.35 and to the other near 0.58.
    const float sweep = blast * Wave((time - 0.23f) / 0.47f);
    stance.head.y = 6 * sweep;
    if (performer.plan == Plan::Machine) return stance;
    stance.lean.z = 0.22f * blast - 0.15f * inhale;
    stance.hips.x = (performer.IsOnAllFours() ? 0.3f : 1) * (10 * blast - 12 * inhale);
    stance.neck = {14 * blast - 14 * inhale, 8 * sweep, 0};
    stance.head.x += -28 * blast - 10 * inhale;
    stance.jaw += 38 * blast;
    stance.wings += 28 * blast;
    RaiseTail(stance, 8 * blast);
    return stance;
}

Stance Roar(const Performer& performer, float time) {
    Stance stance = Alive(performer, 2 * time);
    const float gather = Pulse(time, 0, 0.16f, 0.32f);
    const float roar = Hold(time, 0.18f, 0.32f, 0.74f, 1);
    stance.lean.y = -0.12f * gather;
    stance.hips.x = 6 * gather - 6 * roar;
    stance.neck.x = 10 * gather + 4 * roar;
    stance.head += vec3(8 * gather - 14 * roar, 5 * roar * Wave(5 * time), 5 * roar * Wave(5 * time));
    stance.jaw += 36 * roar;
    stance.blink = gather;
    stance.wings += 25 * roar;
    MoveArms(stance, roar * vec3(-40, 25, 20));
    RaiseTail(stance, 12 * roar);
    Wag(stance, 3 * time, 9 * roar);
    return stance;
}

Stance Greet(const Performer& performer, float time) {
    Stance stance = Alive(performer, 2 * time);
    const float glad = Hold(time, 0, 0.15f, 0.85f, 1);
    // One and a half cycles without their sign make three hops, the last of which lands at time 1.
    stance.shift.y += 0.22f * glad * std::abs(Wave(1.5f * time));
    stance.head += glad * vec3(-8, 0, 9 * Wave(1.5f * time));
    stance.jaw += 20 * glad;
    stance.arms[1] = glad * vec3(-20, 0, (performer.plan == Plan::Human ? 125 : 40) + 20 * Wave(4 * time));
    Wag(stance, 4 * time, 16 * glad);
    return stance;
}

Stance WakeUp(const Performer& performer, float time) {
    // The clamp holds Roar at its first moment until 0.4, then plays all of it in the remaining
    // 0.6: time 0.7 shows the middle of the roar.
    Stance stance = Roar(performer, glm::clamp((time - 0.4f) / 0.6f, 0.0f, 1.0f));
    const float asleep = Keys(time, {{0.16f, 1}, {0.42f, 0}});
    stance.lean.y -= 0.48f * performer.legLength * asleep;
    stance.hips.x += 16 * asleep;
    stance.neck += asleep * vec3(20, 18, 0);
    stance.head += vec3(-16 * asleep, 16 * Hold(time, 0.26f, 0.32f, 0.42f, 0.48f) * Wave(9 * time), 10 * asleep);
    // The sleeper peeks at 0.13, shuts its eyes again and opens them by 0.25. Taking the larger
    // value leaves Roar's own blink in place later on.
    stance.blink = std::max(stance.blink, Keys(time, {{0.08f, 1}, {0.13f, 0.3f}, {0.18f, 1}, {0.25f, 0}}));
    for (vec3& bone : stance.tail) bone += asleep * vec3(-5, -26, 0);
    return stance;
}

Stance Death(const Performer& performer, float time) {
    // Starts from a bare Stance, since breath and wingbeat must not go on in a dead body. `down`
    // stays at 1 from 0.55, so the act ends lying and does not return to a stand.
    Stance stance;
    const float reel = Pulse(time, 0, 0.18f, 0.5f);
    const float down = Keys(time, {{0.15f, 0}, {0.55f, 1}});
    const float hop = 0.55f * Pulse(time, 0.05f, 0.28f, 0.55f) + 0.14f * Pulse(time, 0.55f, 0.67f, 0.8f);
    stance.shift.y = hop;
    if (performer.plan == Plan::Machine) {
        stance.tumble = down * vec3(5, 14, 12);
        stance.head = down * vec3(16, 50, -10);
        return stance;
    }
    // Brings the middle of the body down to half its width above the ground: 1.2 high and 0.4 in
    // half width gives -0.8. Adding keeps the hop.
    stance.shift += down * vec3(0, performer.halfWidth - performer.middleHeight, -0.4f);
    stance.jaw = JAW_AJAR + 30 * reel + 20 * down;
    if (performer.plan == Plan::Human) {
        stance.tumble.x = -86 * down;
        MoveArms(stance, {-70 * reel, 0, 65 * down});
        for (Stance::Step& foot : stance.feet) foot.offset = vec3(0, 0.15f, 0.3f) * reel;
        return stance;
    }
    // Wings and sprawled legs would hold a body up off its side, so those roll right over.
    const bool endsOnBack = performer.plan == Plan::Sprawler || performer.plan == Plan::Flyer;
    stance.tumble = {-18 * reel, 0, (endsOnBack ? 165 : 84) * down};
    stance.neck.x = -16 * reel + (endsOnBack ? 20 : -8) * down;
    stance.head.x = -14 * reel;
    stance.wings = endsOnBack ? -12 * down : 55 * down;
    const float twitch = Hold(time, 0.5f, 0.6f, 0.8f, 1) * Wave(5 * time);
    for (size_t foot = 0; foot < stance.feet.size(); foot++) {
        // Even feet end up forward and odd ones back, so the legs do not lie on top of each other.
        stance.feet[foot].offset.z = (foot % 2 == 0 ? 0.25f : -0.2f) * down + 0.08f * twitch;
    }
    RaiseTail(stance, -8 * down);
    return stance;
}

Stance Flinch(const Performer&, float time) {
    // Holds only the jolt, with no breath or open mouth from Alive, as do the three acts below.
    // Their curves are back at 0 by time 1.
    Stance stance;
    stance.squash = Keys(time, {{0, 0}, {0.22f, 0.17f}, {0.6f, -0.06f}, {1, 0}});
    stance.head.x = -10 * Pulse(time, 0, 0.25f, 1);
    stance.blink = 0.8f * Pulse(time, 0, 0.25f, 0.9f);
    return stance;
}

Stance Snarl(const Performer&, float time) {
    Stance stance;
    const float snarl = Hold(time, 0, 0.2f, 0.6f, 1);
    stance.head.x = -12 * snarl;
    stance.jaw = 24 * snarl;
    return stance;
}

Stance Shrug(const Performer&, float time) {
    Stance stance;
    stance.head.y = 14 * Hold(time, 0, 0.2f, 0.6f, 1) * Wave(2.5f * time);
    return stance;
}

Stance Recoil(const Performer&, float time) {
    Stance stance;
    const float kick = Pulse(time, 0.05f, 0.2f, 0.8f);
    stance.recoil = 0.2f * kick;
    stance.head.x = -7 * kick;
    return stance;
}

}  // namespace Acts
}  // namespace Creatures
