/*
 * Plays the game inside the test's process like an erratic player, and finds out whether the
 * dinosaur can still be steered. PlayAtRandom draws weighted actions, which leave notes in a short
 * list. RegainSteering then presses its way out of whatever is open until Hindrance has nothing to
 * report, and puts the notes and the seed into its message if it fails. MakeSaves joins these
 * steps to produce a data folder of a given stage, which StartOn can launch from.
 */
#include "robustness/rough_fixture.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "app/loader.h"
#include "characters/player/playable_character.h"
#include "data/kinds/egg_type.h"
#include "engine/core/date_time.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "progression/abilities/ability_manager.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/gacha/gacha_manager.h"
#include "rewards/quests/quest_manager.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "support/stand_ins.h"
#include "ui/hud/panel_joypad.h"
#include "ui/ui_manager.h"
#include "world/treasure/treasure_box_object.h"
#include "world/tutorial/onboarding_blind.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/zones/zone_manager.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

namespace {

constexpr int ZONE_COUNT = 8;
constexpr int ALLY_ID = 102;
constexpr std::size_t ACTIONS_REMEMBERED = 40;
constexpr double PATIENCE_SECONDS = 90;
// In fractions of the screen; ObjectOverStick multiplies it by the size in pixels.
constexpr Vector2 STICK_SPOT{0.5f, 0.36f};
constexpr std::string_view WAYS_OUT[] = {"BTN_Close", "BTN_Dimd",  "BTN_SkipToResult", "BTN_TapToContinue",
                                         "BTN_Skip",  "BTN_Claim", "BTN_Complete",     "BTN_Get"};

std::vector<const Widget*> PressableWidgets() {
    std::vector<const Widget*> widgets;
    for (const Widget* widget : Scene::FindAll<Widget>()) {
        if (widget->IsUsable() && Finger::CanPress(widget)) widgets.push_back(widget);
    }
    return widgets;
}

bool IsWayOut(const Widget* widget) {
    return std::ranges::count(WAYS_OUT, widget->GetObject().Name()) > 0;
}

/// What a tutorial has left uncovered, if one is pointing.
const RectTransform* PointedAt() {
    for (const OnboardingBlind* blind : Scene::FindAll<OnboardingBlind>()) {
        if (blind->Target()) return blind->Target();
    }
    return nullptr;
}

const SceneObject* ObjectOverStick() {
    return Global<UISystem>().HitTest(STICK_SPOT * Vector2(Screen::Size()));
}

Vector3 Heading(float degrees) {
    return Math::Euler(0, degrees, 0) * Math::FORWARD;
}

}  // namespace

RoughFixture::RoughFixture() {
    // The seed has to be in the options before the launch, which comes with construction, ahead of
    // any test body.
    options.seed = ChosenSeed();
    Launch();
}

void RoughFixture::BootAt(EStage stage) {
    switch (stage) {
        case EStage::New: return StartSession();
        // The numbers are the level, the amount added of each currency and the quests to complete.
        case EStage::Early: return Advance(2, 300, 2);
        case EStage::Middle: return Advance(6, 20'000, 12);
        case EStage::Late: return Advance(13, 5'000'000, 30);
    }
}

void RoughFixture::Advance(int level, int wealth, int quests) {
    Boot(level);
    // Adds only what is missing: with a count of 1 and level 6 it adds 5, so the count ends at the
    // level.
    EventCollector::AddEventCount(EGlobalEventType::LevelUp,
                                  level - EventCollector::GetEventCount(EGlobalEventType::LevelUp));
    for (const ECurrencyType type : {ECurrencyType::Meat, ECurrencyType::Amber, ECurrencyType::Gem}) {
        CurrencyManager::AddCurrencyAmount(type, wealth);
    }
    // Buys each of the three upgrades once per level, 18 purchases at level 6.
    for (int i = 0; i < level; ++i) {
        for (const EAbilityType type : {EAbilityType::Power, EAbilityType::HP, EAbilityType::Capacity}) {
            Field().AbilityManager->OnBuyUpgrade(EAbilityCategory::Normal, type);
        }
    }
    const int egg = static_cast<int>(EEggType::Gold);
    // The parentheses make a list of `level` gold eggs; braces would make one of just two numbers.
    GachaManager::TryGacha(std::vector(level, egg), egg, true, {});
    ASSERT_TRUE(RegainSteering());
    AllyManagementManager::TryUnlockSlot(AllyManagementManager::GetNearLockedSlot());
    AllyManagementManager::TryAutoEquipAlly(AllyManagementManager::GetAlly(ALLY_ID));
    Teleport(Spot(1, "QuestGiver"));
    for (int i = 0; i < quests; ++i) {
        QuestManager::DEV_ForcedCompleteQuest(true);
        StepSeconds(1);
        PressAnyOf({"BTN_Complete"});
    }
    ASSERT_TRUE(RegainSteering());
}

void RoughFixture::FillHatchers() {
    for (const char* spot : {"Nest1", "Hatcher1", "Nest1"}) {
        Teleport(Spot(1, spot));
        StepSeconds(2);
        ASSERT_TRUE(RegainSteering());
    }
}

DataFolder RoughFixture::MakeSaves(EStage stage) {
    BootAt(stage);
    PlayAtRandom(60);
    EXPECT_TRUE(RegainSteering());
    FillHatchers();
    // The clock has moved on during play. Later launches with these options start from the time
    // reached, not from a date before the one in the saves.
    options.now = WallClock::Now().ToString(LAUNCH_DATE_FORMAT);
    return QuitAndRead();
}

void RoughFixture::StartOn(const DataFolder& files) {
    // The files are swapped between shutdown and launch, so that the old game cannot write over
    // them and the new one starts from them.
    Shutdown();
    WriteDataFolder(options.dataDir, files);
    Launch();
    StartSession();
}

DataFolder RoughFixture::QuitAndRead() {
    Shutdown();
    return ReadDataFolder(options.dataDir);
}

void RoughFixture::PlayAtRandom(double seconds) {
    using Self = RoughFixture;
    // The weights add up to 100 and `roll` is 99 at most, so the search below always finds a row.
    // A new action has to take its share from the others.
    constexpr std::pair<int, void (Self::*)()> PERCENTAGES[] = {
        {44, &Self::PressWidget}, {8, &Self::TapAnywhere}, {8, &Self::Drag},
        {14, &Self::Wait},        {5, &Self::Wander},      {10, &Self::Visit},
        {5, &Self::Pause},        {5, &Self::MeetFortune}, {1, &Self::Relaunch}};

    // Time::Real() counts anew after a relaunch, so the seconds played before it are kept apart
    // and added.
    const auto played = [this] { return _secondsOfEarlierRuns + Time::Real(); };
    for (const double end = played() + seconds; played() < end;) {
        int roll = chance.Range(0, 100);
        const auto* action =
            std::ranges::find_if(PERCENTAGES, [&](const auto& row) { return (roll -= row.first) < 0; });
        (this->*action->second)();
        // Faults hide between two presses that come faster than an animation.
        Step(OneIn(3) ? 0 : chance.Range(1, 30));
    }
}

Vector2 RoughFixture::AnyPixel() {
    return Vector2{chance.Value(), chance.Value()} * Vector2(Screen::Size());
}

// Callers note an action before they carry it out, so the time and state in front are those that
// the action met.
void RoughFixture::Note(std::string action) {
    action = fmt::format("{:.2f} s, {}: {}", Time::Real(), EnumName(State()), action);
    if (options.logsToStandardError) fmt::print(stderr, "player: {}\n", action);
    _lastActions.push_back(std::move(action));
    // Drops the oldest note, so that a failure shows the last 40 and not the whole run.
    if (_lastActions.size() > ACTIONS_REMEMBERED) _lastActions.pop_front();
}

void RoughFixture::PressWidget() {
    const std::vector<const Widget*> widgets = PressableWidgets();
    if (widgets.empty()) return FollowTutorial();
    const Widget* widget = Pick(widgets);
    // Taken before the first press, which may close the window that holds the widget. The repeats
    // tap this pixel, whatever lies there by then.
    const Vector2 center = UITarget(widget).Center();
    const int repeats = OneIn(5) ? chance.Range(1, 4) : 0;
    Note(fmt::format("press {} and {} more times", widget->GetObject().Path(), repeats));
    finger.Press(widget);
    for (int i = 0; i < repeats; ++i) finger.Tap(center);
}

void RoughFixture::FollowTutorial() {
    const RectTransform* target = PointedAt();
    if (target) Note("follow the tutorial to " + target->GetObject().Path());
    // With nothing pointed at, a random pixel is tapped, and without a note.
    finger.Tap(target ? UITarget(target).Center() : AnyPixel());
}

void RoughFixture::TapAnywhere() {
    const Vector2 pixel = AnyPixel();
    Note("tap " + Text::ToString(pixel));
    finger.Tap(pixel);
}

void RoughFixture::Drag() {
    const Vector2 from = AnyPixel();
    const Vector2 to = AnyPixel();
    const int frames = chance.Range(1, 40);
    Note(Text::Format("drag from {0} to {1}", from, to));
    finger.Down(from);
    // Counts from 1 up to and including `frames`, so the last move lands exactly on `to`.
    for (int i = 1; i <= frames; ++i) finger.Move(glm::mix(from, to, static_cast<float>(i) / frames));
    // Interrupts the drag while the finger is still down, so its release comes only after the game
    // has resumed.
    if (OneIn(6)) Pause();
    finger.Up();
}

void RoughFixture::Wait() {
    StepSeconds(chance.Range(0.2f, 2.0f));
}

void RoughFixture::Wander() {
    Note("wander");
    const Vector3 direction = Heading(chance.Range(0.0f, 360.0f));
    Steer(direction, chance.Range(0.5f, 3.0f));
}

void RoughFixture::Visit() {
    // Closing things now and then keeps the run from being spent in menus.
    if (!IsStickFree()) {
        // With the stick covered or off there is no visit: the turn goes to one press on a button
        // that leads out, or to nothing if there is none.
        std::vector<const Widget*> widgets = PressableWidgets();
        std::erase_if(widgets, std::not_fn(IsWayOut));
        if (widgets.empty()) return;
        const Widget* wayOut = Pick(widgets);
        Note("press " + wayOut->GetObject().Path());
        return finger.Press(wayOut);
    }

    // Zone 1 is taken outright one time in three, can also come from the draw of 1 to 8, and
    // stands in for a zone that is still locked.
    int zone = OneIn(3) ? 1 : chance.Range(1, ZONE_COUNT + 1);
    if (!Field().ZoneManager->GetUnlockSpecificZone(zone)) zone = 1;
    std::vector<const Transform*> places;
    for (const Transform* spot : Resources::LoadTemplate(fmt::format("Map/Spots{}", zone))->GetTransform().Children()) {
        const std::string& name = spot->GetObject().Name();
        const auto startsName = [&](std::string_view start) { return name.starts_with(start); };
        constexpr std::string_view DULL[] = {"Gate",  "Unlock", "Entrance", "Patrol",
                                             "Camp2", "Camp3",  "Camp4",    "Camp5"};
        // Compares only the start of a name, so "Patrol" also rules out a numbered patrol point,
        // while a "Camp1" stays in.
        if (std::ranges::none_of(DULL, startsName)) places.push_back(spot);
    }
    const Transform* place = Pick(places);
    Note(fmt::format("visit {} of zone {}", place->GetObject().Name(), zone));

    // The last steps are walked, because some places are solid in the middle.
    const Vector3 goal = place->Position();
    // Lands 7 units away in the direction of 225 degrees and then walks at 45, which is straight
    // back towards the place. The other places are teleported to directly.
    const float reach = place->GetObject().Name() == "AncientStone" || place->GetObject().Name() == "Upgrader" ? 7 : 0;
    Teleport(Navigation::SamplePosition(goal + Heading(225) * reach).value());
    if (reach > 0) Steer(Heading(45), 0.6);
    StepSeconds(chance.Range(0.0f, 3.0f));
}

void RoughFixture::Pause() {
    Note("pause");
    Input::QueueRelease();
    GetRuntime().SetPaused(true);
    Step(chance.Range(1, 20));
    // Moves the clock while the game is paused, by up to 1999 minutes, so that the game may find
    // itself more than a day later on resuming.
    if (OneIn(4)) WallClock::Advance(TimeSpan::FromMinutes(chance.Range(1, 2000)));
    GetRuntime().SetPaused(false);
}

void RoughFixture::Relaunch() {
    if (!mayRestart) return;
    const bool isKilled = OneIn(2);
    Note(isKilled ? "kill" : "quit");
    // The loading screen is not play.
    _secondsOfEarlierRuns += Time::Real();
    // The date and seed of the next launch have to be set before the restart. It comes 0 to 89
    // minutes after the present game time, whether the game was killed or quit.
    options.now = WallClock::Now().AddMinutes(chance.Range(0, 90)).ToString(LAUNCH_DATE_FORMAT);
    options.seed = chance.Next();
    if (isKilled) {
        KillAndRestart();
    } else {
        Restart();
    }
    StartSession();
    // Takes the loading off again. If the restart came at 40 s and the new clock shows 3 s by now,
    // 37 s remain here and the time played goes on from 40.
    _secondsOfEarlierRuns -= Time::Real();
}

/// What a fight or the ad network could bring about at this moment, without the wait.
void RoughFixture::MeetFortune() {
    const bool isFighting = Quillane::Loader::IsDone() && !Runtime::IsSuspended() && CharacterBase::CanDamage() &&
                            State() != GameManagerStateType::Opening;
    const int fortune = chance.Range(0, 5);
    // Outside of play every draw ends here, because the other fortunes need a player who can be
    // hurt in a running game.
    if (fortune == 0 || !isFighting) {
        Note("the next video fails");
        ScriptVideo(OneIn(2) ? EVideo::ClosedEarly : EVideo::DisplayFailure);
    } else if (fortune == 1) {
        Note("gain experience");
        UserData::AddExp(UserData::GetLevelData().MaxExp / 3);
    } else if (fortune == 2) {
        Note("take a deadly blow");
        AttackData blow;
        // A hundred times the present HP, so the blow stays deadly unless more than 99 percent of
        // it is taken off.
        blow.SetDamage(static_cast<float>(Player().HP()) * 100);
        Player().Damage(blow, nullptr);
    } else if (OnboardingManager::IsPassCurrType(EOnboardingType::Find_NPC)) {
        Note("fulfil a quest");
        QuestManager::DEV_ForcedCompleteQuest(OneIn(2));
    }
}

bool RoughFixture::IsStickFree() const {
    const Ref<PanelJoypad> stick = Field().UIManager->Joypad();
    // What a press would really hit counts too: a panel over the stick makes it unfree even while
    // the stick itself is interactable.
    const SceneObject* hit = ObjectOverStick();
    return Quillane::Loader::IsDone() && State() == GameManagerStateType::InGame && !Runtime::IsSuspended() &&
           stick->Interactable() && hit && hit->GetTransform().IsChildOf(stick->GetTransform());
}

// Gives the first reason why steering fails, or an empty string if there is none. The checks that
// only look come first; the last one steers the dinosaur, so a call can change the game.
std::string RoughFixture::Hindrance() {
    if (!IsStickFree()) {
        const SceneObject* hit = ObjectOverStick();
        return fmt::format("the stick is {} and a press lands on '{}'",
                           Field().UIManager->Joypad()->Interactable() ? "on" : "off", hit ? hit->Path() : "nothing");
    }
    if (Time::Scale() != 1) return "time does not run at its pace";
    if (!CharacterBase::CanDamage()) return "nobody can be hurt";
    // Viewport coordinates run from 0 to 1 across the screen, so this asks whether the player is
    // in view.
    if (!Rect::FromCorners({0, 0}, {1, 1}).Contains(Camera::Main()->WorldToViewportPoint(PlayerPosition()))) {
        return "the camera looks elsewhere";
    }
    // Until the tutorial is done, these buttons may be out of reach without counting as a
    // hindrance.
    if (OnboardingManager::IsOnboardingDone()) {
        for (const char* button : {"UI/BTN_Option", "BottomUIView/BTN_Shop"}) {
            const std::string obstacle = Finger::Obstacle(button);
            if (!obstacle.empty()) return fmt::format("{} cannot be pressed: {}", button, obstacle);
        }
    }
    return StickMovesDinosaur() ? "" : "the dinosaur does not move from " + Text::ToString(PlayerPosition());
}

bool RoughFixture::StickMovesDinosaur() {
    const Vector3 start = PlayerPosition();
    const Vector3 direction = Heading(chance.Range(0.0f, 360.0f));
    Steer(direction, 0.3);
    // A move counts only if the stick is still free after it, so walking into something that opens
    // a window is no success. A dinosaur that stood against a wall gets another direction at the
    // next try.
    return glm::distance(start, PlayerPosition()) > 0.5f && IsStickFree();
}

testing::AssertionResult RoughFixture::RegainSteering() {
    std::string hindrance;
    // The step of 20 frames belongs to the loop's header, so it also follows a `continue` and each
    // press has time to take effect.
    for (const double deadline = Time::Real() + PATIENCE_SECONDS; Time::Real() < deadline; Step(20)) {
        hindrance = Hindrance();
        if (hindrance.empty()) return testing::AssertionSuccess();
        // The stick is free but something else is amiss, such as the camera or the pace of time.
        // Pressing buttons could open new windows, so this only waits.
        if (IsStickFree()) continue;

        // Where no button says that it leads out, the tutorial or a prize wants one of the others pressed.
        std::vector<const Widget*> widgets = PressableWidgets();
        // Now and then the other buttons stay in the choice although one leads out, so that a way
        // out that has no effect does not take up all the time.
        if (std::ranges::any_of(widgets, IsWayOut) && !OneIn(10)) std::erase_if(widgets, std::not_fn(IsWayOut));
        if (widgets.empty()) {
            FollowTutorial();
        } else {
            const Widget* widget = Pick(widgets);
            Note("leave by " + widget->GetObject().Path());
            finger.Press(widget);
        }
    }
    // Here the time has run out, and `hindrance` still holds what the last round found.
    Shot("no_way_back");
    return testing::AssertionFailure() << fmt::format(
               "No way back to steering in the state {}, tutorial step {}: {}.\nSeed {}; the last actions:\n  {}",
               EnumName(State()), EnumName(OnboardingManager::CurrType()), hindrance, ChosenSeed(),
               fmt::join(_lastActions, "\n  "));
}

}  // namespace Testing
