#include "support/game_fixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "app/loader.h"
#include "characters/player/playable_character.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/ui/button.h"
#include "session/progress/user_data.h"
#include "session/progress/user_save_data.h"
#include "support/overlaps.h"
#include "support/screenshot.h"
#include "ui/hud/panel_joypad.h"
#include "ui/ui_manager.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;
using Quillane::FileSaveUtil::Save;

namespace {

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

}  // namespace

GameFixture::GameFixture() {
    trace.describe = [](const SceneObject& object) {
        const auto* character = object.GetComponent<CharacterBase>();
        return character ? fmt::format(" hp {}", character->HP()) : std::string();
    };
}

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
    _steering.Forget();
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
        PushStick(Steering::NextCorner(PlayerPosition(), goal) - PlayerPosition());
    }
    _steering.Release();
    return isThere();
}

void GameFixture::Steer(Vector3 direction, double seconds, bool letGo) {
    for (const double deadline = Time::Real() + seconds; Time::Real() < deadline;) PushStick(direction);
    if (letGo) _steering.Release();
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
    ExpectNothingOverlaps(name);
}

void GameFixture::ExpectNothingOverlaps(std::string_view where) {
    const Vector2Int size = Screen::Size();
    std::vector<Vector2Int> shapes = {size};
    for (const int tall : {16, 21}) {
        if (const Vector2Int shape(size.x, size.x * tall / 9); shape != size) shapes.push_back(shape);
    }
    for (const Vector2Int shape : shapes) {
        if (shape != Screen::Size()) {
            Screen::SetSize(shape);
            Step();  // for what fits itself to the screen as it updates
        }
        const std::vector<std::string> overlaps = UnmeantOverlaps();
        for (const std::string& overlap : overlaps) {
            ADD_FAILURE() << where << " at " << shape.x << "x" << shape.y << ": " << overlap;
        }
        if (shape != size && std::getenv("TARNWICK_SCREENSHOTS"))
            Screenshot(fmt::format("{}_{}x{}", where, shape.x, shape.y));
    }
    if (Screen::Size() != size) {
        Screen::SetSize(size);
        Step();
    }
}

void GameFixture::PushStick(Vector3 direction) {
    if (Field().UIManager->Joypad()->Interactable()) return _steering.Push(direction);
    // A stick that was switched off under the finger needs a fresh press.
    _steering.Release();
    Step();
}

}  // namespace Testing
