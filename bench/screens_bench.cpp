/*
 * Times the frames in which each game screen first opens, once with the game only stepping and
 * once with drawing as well. A table pairs each screen with the action that opens it and, where
 * one is needed, an action that gets the game ready. Static initialization registers a benchmark
 * for each row and mode, so the table has to stand above the registration. A run boots its own
 * game, prepares it untimed, and then measures 180 frames, with the opening inside the first.
 */
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "characters/attack_data.h"
#include "characters/player/playable_character.h"
#include "engine/ui/button.h"
#include "frame_times.h"
#include "progression/abilities/ability_manager.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/talents/talent_manager.h"
#include "rewards/buffs/rv_buff_manager.h"
#include "rewards/gacha/gacha_manager.h"
#include "session/economy/reward_helper.h"
#include "session/progress/user_data.h"
#include "shop/subscription/gem_subscription_manager.h"
#include "world/treasure/treasure_box_manager.h"

namespace {

using namespace Engine;
using namespace Tarnwick;

/// Long enough for a screen to have come in, and for what follows a defeat or a level to have appeared.
constexpr int OPENING_FRAMES = 180;
constexpr int CHAMPION_BOX = 300;

struct GameScreen {
    const char* name;
    /// Takes no frames of its own, so that all its work falls into the first.
    void (*open)(Bench::Game&);
    // Runs before the timing, so it may step frames. Null if the screen can be opened straight
    // after boot.
    void (*prepare)(Bench::Game&) = nullptr;
};

// Raises the event itself, without a pointer or a hit test, so only the listeners' work is timed.
void Click(const Testing::UITarget& button) {
    button.GetObject().GetComponentInChildren<Button>(true)->OnClick.Raise();
}

// Only moves the player; whatever reacts to the new place does so in the steps that follow.
void Visit(Bench::Game& game, Vector3 place) {
    game.Player().GetTransform().SetPosition(place);
}

// Steps three seconds itself, so it can serve to prepare a screen but not to open one.
void FetchEgg(Bench::Game& game) {
    game.Teleport(game.Spot(1, "Nest1"));
    game.StepSeconds(3);
}

void VisitHatcher(Bench::Game& game) {
    Visit(game, game.Spot(1, "Hatcher1") + Vector3(-1.5f, 0, -1.5f));
}

const GameScreen SCREENS[] = {
    {"Options", [](Bench::Game&) { Click("BTN_Option"); }},
    {"Shop", [](Bench::Game&) { Click("BottomUIView/BTN_Shop"); }},
    {"GemPass", [](Bench::Game&) { Click(GemSubscriptionManager::GetEnterBtnRectTransform()); }},
    {"Abilities", [](Bench::Game&) { Click("BottomUIView/BTN_Upgrade"); }},
    {"SpecialAbilities", [](Bench::Game&) { AbilityManager::ShowSpecialAbilityPopup(); }},
    {"Allies", [](Bench::Game&) { AllyManagementManager::ShowView(); }},
    {"Talents", [](Bench::Game&) { TalentManager::Instance().ShowView(); }},
    {"Boosts", [](Bench::Game&) { Click(RVBuffManager::GetEnterBtnRectTransform()); }},
    {"Quest", [](Bench::Game& game) { Visit(game, game.Spot(1, "QuestGiver") + Vector3(1, 0, -1)); }},
    {"Hatcher", VisitHatcher, FetchEgg},
    {"Odds", [](Bench::Game&) { Click("BTN_ShowProbs"); },
     [](Bench::Game& game) {
         // The egg comes first, then the visit with three seconds to react, and only then is the
         // button clicked.
         FetchEgg(game);
         VisitHatcher(game);
         game.StepSeconds(3);
     }},
    {"Draw", [](Bench::Game&) { GachaManager::TryGacha(std::vector(10, 1), 1, true, {}); }},
    {"Stones", [](Bench::Game&) { RewardHelper::ShowEvolutionStonePopup(); }},
    {"Treasure",
     [](Bench::Game& game) {
         const Vector3 place = game.Player().GetTransform().Position();
         TreasureBoxManager::RegenTreasureBox(EConditionType::BossKill, place, CHAMPION_BOX);
     }},
    {"LevelUp", [](Bench::Game&) { UserData::Cheat_LevelUp(); }},
    {"Defeat",
     [](Bench::Game& game) {
         // One blow of 100 million damage, so that the defeat needs no fight.
         AttackData blow;
         blow.SetDamage(1e8f);
         game.Player().Damage(blow, nullptr);
     }},
};

/// The frames in which a screen opens for the first time since launch.
void Open(benchmark::State& state, const GameScreen& screen, bool isDrawn) {
    Bench::Game game;
    game.BootVeteran(14);
    if (screen.prepare) screen.prepare(game);
    if (isDrawn) game.WarmUp();
    Bench::FrameTimes times;
    for (auto _ : state) {
        for (int frame = 0; frame < OPENING_FRAMES; ++frame) {
            times.Measure([&] {
                // Opening shares a measurement with the step and the drawing after it, so frame 0
                // holds the whole hitch.
                if (frame == 0) screen.open(game);
                game.Step();
                if (isDrawn) game.Draw();
            });
        }
    }
    times.Report(state, "worst", 1);
    if (isDrawn) times.Report(state, "median", 0.5);
    game.Shot(screen.name);
}

// Runs before `main`, and returns a value only because a variable needs one. The names come out as
// "Open/Shop" and "OpenAndDraw/Shop". One iteration is fixed, because a second would open a screen
// that had already been open.
[[maybe_unused]] const bool IS_REGISTERED = [] {
    for (const bool isDrawn : {false, true}) {
        for (const GameScreen& screen : SCREENS) {
            const std::string name = fmt::format("{}/{}", isDrawn ? "OpenAndDraw" : "Open", screen.name);
            benchmark::RegisterBenchmark(name.c_str(), Open, screen, isDrawn)->Iterations(1)->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
