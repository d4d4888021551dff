/*
 * Turns a creature's role into named animation clips on its model. Programme picks the clip names,
 * acts and durations from the role and the recipe; AddClips then samples each act at even steps,
 * has Solve turn every stance into joint poses, and appends the result to the figure's clips. The
 * figure is both input, for its traits and joints, and output.
 */
#include "creatures/repertoire.h"

namespace Creatures {
namespace {

constexpr float IDLE_TIME = 3;
constexpr float SWING_TIME = 0.6f;
constexpr float FRAMES_PER_SECOND = 24;
// The limits count steps, and a clip holds one frame more. Both are even, so clamping keeps the
// step count even.
constexpr int MIN_FRAMES = 18;
constexpr int MAX_FRAMES = 40;

struct Number {
    const char* name;
    Act act;
    float duration;
};

Act ReadAct(const Traits& name) {
    return name->Choice<Act>({{"bite", Acts::Bite},
                              {"headbutt", Acts::Headbutt},
                              {"scratch", Acts::Scratch},
                              {"spin", Acts::Spin},
                              {"tackle", Acts::Tackle},
                              {"slam", Acts::Slam},
                              {"punch", Acts::Punch},
                              {"club", Acts::Club},
                              {"shoot", Acts::Shoot},
                              {"breath", Acts::Breath}});
}

// Guns and NPCs return before any attack is read, so their recipes need none. For the rest,
// `second` and `cast` have fallbacks here, while `attack` is read directly.
std::vector<Number> Programme(const Traits& traits, const Performer& performer, Role role, float tempo) {
    if (role == Role::Gun) return {{"Shoot", Acts::Recoil, 0.5f}};
    if (role == Role::Npc) {
        return {
            {"Idle", Acts::Idle, IDLE_TIME}, {"LookAround", Acts::LookAround, IDLE_TIME}, {"Greet", Acts::Greet, 1.5f}};
    }
    const Act attack = ReadAct(traits["attack"]);
    const Act second = traits["second"] ? ReadAct(traits["second"]) : Acts::Headbutt;
    const Act cast = traits["cast"] ? ReadAct(traits["cast"]) : Acts::Roar;
    std::vector<Number> numbers{{"Idle", Acts::Idle, IDLE_TIME},
                                {"Walk", Acts::Walk, Gait::Walk(performer).duration * tempo},
                                {"Run", Acts::Run, Gait::Run(performer).duration * tempo},
                                {"Attack", attack, SWING_TIME},
                                {"Flinch", Acts::Flinch, 0.28f},
                                {"Death", Acts::Death, 1}};
    if (role == Role::Player) {
        numbers.insert(numbers.end(), {{"Attack2", second, SWING_TIME},
                                       {"Attack3", Acts::Spin, SWING_TIME},
                                       {"RunAttack", Acts::RunningBite, SWING_TIME},
                                       {"Roar", Acts::Roar, 1.4f},
                                       {"WakeUp", Acts::WakeUp, 2}});
    } else if (role == Role::Ally) {
        // A clip's name does not fix its speed: the same spin lasts 0.8 seconds here as TailAttack
        // and 0.6 as Attack2 if the recipe picks it. A breath cast gets 2 seconds, as the Breath
        // clip in the last branch does.
        numbers.insert(numbers.end(), {{"Attack2", second, SWING_TIME},
                                       {"Roar", Acts::Roar, 1.4f},
                                       {"RunAttack", Acts::RunningBite, SWING_TIME},
                                       {"Cast", cast, cast == Acts::Breath ? 2 : 0.9f},
                                       {"Headbutt", Acts::Headbutt, 0.8f},
                                       {"Tackle", Acts::Tackle, 0.8f},
                                       {"TailAttack", Acts::Spin, 0.8f},
                                       {"Charge", Acts::Charge, 1},
                                       {"Scratch", Acts::Scratch, 0.8f},
                                       {"Bite", Acts::Bite, 0.8f}});
    } else {
        numbers.insert(numbers.end(), {{"LookAround", Acts::LookAround, IDLE_TIME},
                                       {"Forage", Acts::Forage, IDLE_TIME},
                                       {"Snarl", Acts::Snarl, 0.7f},
                                       {"Shrug", Acts::Shrug, 0.7f},
                                       {"Lunge", attack, 1.2f},
                                       {"Slam", Acts::Slam, 1.4f},
                                       {"Spin", Acts::Spin, 1.4f},
                                       {"Breath", Acts::Breath, 2}});
    }
    return numbers;
}

}  // namespace

void AddClips(Figure& figure, const Performer& performer, Role role, float tempo) {
    for (const Number& number : Programme(figure.traits, performer, role, tempo)) {
        Modelling::Clip clip{number.name, number.duration, {}};
        // Halving before the cast and doubling after it rounds down to an even count, so that one
        // step falls exactly on the middle of the act. 1.4 seconds give 16.8, cut to 16, hence 32
        // steps; 0.6 seconds give 14, raised to 18; 3 seconds give 72, cut to 40.
        const int steps =
            glm::clamp(static_cast<int>(number.duration * FRAMES_PER_SECOND / 2) * 2, MIN_FRAMES, MAX_FRAMES);
        // Both ends are sampled, so 32 steps make 33 frames. Acts receive the fraction of the clip
        // from 0 to 1, not seconds.
        for (int step = 0; step <= steps; step++) {
            const float time = static_cast<float>(step) / static_cast<float>(steps);
            clip.frames.push_back(Solve(figure, number.act(performer, time)));
        }
        // Clips are appended without a look at their names, so a second call for one figure would
        // leave two of each.
        figure.model.clips.push_back(std::move(clip));
    }
}

}  // namespace Creatures
