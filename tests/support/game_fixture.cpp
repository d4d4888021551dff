#include "support/game_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include "app/loader.h"
#include "characters/player/playable_character.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/navigation/nav_path.h"
#include "engine/navigation/nav_world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "session/progress/user_data.h"
#include "session/progress/user_save_data.h"
#include "support/screenshot.h"
#include "ui/hud/panel_joypad.h"
#include "ui/ui_manager.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;
using Quillane::FileSaveUtil::Save;

namespace {

/// A spot of the screen that no part of the HUD covers, and a drag that is past the stick's limit; as shares of the
/// screen's size and of its width.
constexpr Vector2 STICK_REST{0.5f, 0.36f};
constexpr float STICK_THROW = 0.14f;

constexpr float SEARCH_RADIUS = 10.0f;
constexpr float BERTH = 1.5f;

constexpr int TUTORIAL_DONE_STEP = 100;

void Require(bool isDone, std::string_view what) {
    if (!isDone) throw std::runtime_error(fmt::format("Gave up waiting for {}.", what));
}

/// Asked for many times a frame, so it looks only at the roots.
GameManager* FindGame() {
    for (const SceneObject* root : Scene::Roots()) {
        if (auto* game = root->GetComponent<GameManager>()) return game;
    }
    return nullptr;
}

Vector2 StickRest() {
    return STICK_REST * Vector2(Screen::Size());
}

/// The next turn on the way, which ends as near to the goal as can be reached.
Vector3 NextCorner(Vector3 from, Vector3 goal) {
    const NavMesh& mesh = Global<NavWorld>().CurrentMesh();
    const std::optional<NavPoint> start = mesh.Nearest(from, SEARCH_RADIUS);
    const std::optional<NavPoint> end = mesh.Nearest(goal, SEARCH_RADIUS);
    if (!start || !end) return goal;

    NavPath path;
    path.Plan(mesh, *start, *end);
    const NavPath::Leg leg = path.NextLeg(mesh);
    if (leg.isLast) return goal;

    // The dinosaur is wider than the mesh's clearance, so it takes a corner wide of what stands there.
    Vector3 away{0.0f};
    for (float angle = 0; angle < 360; angle += 30) {
        const Vector3 probe = leg.corner + Math::Euler(0, angle, 0) * Math::FORWARD * BERTH;
        if (const auto nearest = mesh.Nearest(probe, SEARCH_RADIUS)) away += Math::Flat(nearest->position - probe);
    }
    return leg.corner + Math::Normalize(away) * BERTH;
}

}  // namespace

void GameFixture::Boot(int level) {
    UserSaveData{.CurrLevel = level}.Save();
    Save("GameManagerState_Opening", R"({"opening_is_played":"true"})");
    Save("OnboardingdData",
         Json::Object().Set("key_is_onboarding_done", true).Set("key_onboarding_type", TUTORIAL_DONE_STEP).ToString());
    BootAsSaved();
}

void GameFixture::BootAsSaved() {
    StartSession();
    const auto canSteer = [this] {
        return Quillane::Loader::IsDone() && State() == GameManagerStateType::InGame &&
               Field().UIManager->Joypad()->Interactable();
    };
    Require(StepUntil(canSteer, 30), "the joystick");
    Step(3);
}

void GameFixture::StartSession() {
    _isStickHeld = false;
    Scene::Load(0);
    const auto hasStarted = [] {
        const GameManager* game = FindGame();
        return game && game->CurrentStateKey() != GameManagerStateType::Unknown;
    };
    Require(StepUntil(hasStarted, 20), "the play scene");
    Require(Field().IsSetUp, "the set-up of the field");
}

void GameFixture::Reboot() {
    Restart();
    BootAsSaved();
}

void GameFixture::EditTable(std::string_view table, std::string_view from, std::string_view to) {
    const std::string path = fmt::format("text/statics/{}_1", table);
    const std::string text = Resources::LoadText(path).value();
    ASSERT_THAT(text, testing::HasSubstr(std::string(from)));
    WriteAsset(path + ".json", Text::Replace(text, from, to));
}

GameManager& GameFixture::Game() const {
    return *Ref(FindGame());
}

PlayableCharacter& GameFixture::Player() const {
    return *Field().Player;
}

Vector3 GameFixture::PlayerPosition() const {
    return Player().GetTransform().Position();
}

void GameFixture::WaitForState(GameManagerStateType state, double seconds) {
    Require(StepUntil([&] { return State() == state; }, seconds), fmt::format("the state {}", EnumName(state)));
}

bool GameFixture::WalkTo(Vector3 goal, float reach, double seconds) {
    const auto isThere = [&] { return glm::length(Math::Flat(goal - PlayerPosition())) <= reach; };
    const double deadline = Time::Real() + seconds;
    while (!isThere() && State() == GameManagerStateType::InGame && Time::Real() < deadline) {
        PushStick(NextCorner(PlayerPosition(), goal) - PlayerPosition());
    }
    ReleaseStick();
    return isThere();
}

void GameFixture::Steer(Vector3 direction, double seconds) {
    for (const double deadline = Time::Real() + seconds; Time::Real() < deadline;) PushStick(direction);
    ReleaseStick();
}

void GameFixture::Teleport(Vector3 position) {
    Player().GetTransform().SetPosition(position);
    Step(6);
}

Vector3 GameFixture::Spot(int zone, std::string_view name) {
    const Ref spots = Resources::LoadTemplate(fmt::format("Map/Spots{}", zone));
    return Ref(spots->Find(name))->GetTransform().Position();
}

void GameFixture::GainLevel() {
    UserData::Cheat_LevelUp();
    FinishLevelUp();
}

void GameFixture::FinishLevelUp() {
    for (const double deadline = Time::Real() + 40; State() == GameManagerStateType::LevelUp; Step(10)) {
        Require(Time::Real() < deadline, "the end of the level-up");
        PressAnyOf({"BTN_Claim", "BTN_SkipToResult", "BTN_TapToContinue", "BTN_Close"});
    }
}

bool GameFixture::PressAnyOf(std::initializer_list<std::string_view> buttonNames) {
    for (const Button* button : Scene::FindAll<Button>()) {
        if (std::ranges::find(buttonNames, button->GetObject().Name()) != buttonNames.end() &&
            Finger::CanPress(button)) {
            finger.Press(button);
            return true;
        }
    }
    return false;
}

void GameFixture::Shot(std::string_view name) {
    if (std::getenv("TARNWICK_SCREENSHOTS")) Screenshot(name);
}

void GameFixture::PushStick(Vector3 direction) {
    // A stick that was switched off under the finger needs a fresh press.
    if (!Field().UIManager->Joypad()->Interactable()) {
        ReleaseStick();
        Step();
        return;
    }
    if (!std::exchange(_isStickHeld, true)) finger.Down(StickRest());

    const Transform& camera = Camera::Main()->GetTransform();
    const Vector3 up = Math::Normalize(Math::Flat(camera.Forward()));
    const Vector2 push = Math::Normalize(Vector2(glm::dot(direction, camera.Right()), glm::dot(direction, up)));
    finger.Move(StickRest() + push * STICK_THROW * static_cast<float>(Screen::Width()));
}

void GameFixture::ReleaseStick() {
    if (std::exchange(_isStickHeld, false)) finger.Up();
}

}  // namespace Testing
