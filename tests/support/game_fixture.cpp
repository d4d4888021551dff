#include "support/game_fixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

#include "app/loader.h"
#include "characters/player/hp_data.h"
#include "characters/player/playable_character.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"
#include "foundation/ui/widgets/modal_dim.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/progress/user_save_data.h"
#include "support/overlaps.h"
#include "support/screenshot.h"
#include "ui/hud/panel_joypad.h"
#include "ui/ui_manager.h"
#include "world/tutorial/onboarding_blind.h"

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
    // For measuring what the watching costs.
    if (std::getenv("TARNWICK_UNWATCHED")) checksEveryScreen = false;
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

void GameFixture::BootWithLongNumbers() {
    Boot(12);
    for (const auto currency : {ECurrencyType::Meat, ECurrencyType::Amber, ECurrencyType::Gem, ECurrencyType::Key_A}) {
        CurrencyManager::AddCurrencyAmount(currency, 888'880'000);
    }
    UserData::SetExp(UserData::GetLevelData().MaxExp * 2 / 3);
    UserData::SetMeatAbsorbed(UserData::GetCargoCapacity(ECurrencyType::Meat) / 2);
    UserData::SetAmberAbsorbed(888'880);
    UserData::SetGemAbsorbed(888'880);
    StepSeconds(4);
    Field().UIManager->OnChangedHP({654'321, 888'888});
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

void GameFixture::ExpectNothingOverlaps(std::string_view where, bool whileStill, bool atEveryShape) {
    const bool wasChecking = std::exchange(_isChecking, true);
    const auto drawn = [] {
        std::set<const SceneObject*> objects;
        for (const DrawnPiece& piece : DrawnTextsAndIcons()) objects.insert(piece.object);
        return objects;
    };
    const std::set<const SceneObject*> before = whileStill ? drawn() : std::set<const SceneObject*>{};
    const Vector2Int size = Screen::Size();
    std::vector<Vector2Int> shapes = {size};
    for (const int tall : {16, 21}) {
        if (const Vector2Int shape(size.x, size.x * tall / 9); atEveryShape && shape != size) shapes.push_back(shape);
    }
    for (const Vector2Int shape : shapes) {
        if (shape != Screen::Size()) {
            Screen::SetSize(shape);
            Step();  // for what fits itself to the screen as it updates
            if (whileStill && drawn() != before) continue;
        }
        for (const std::string& overlap : UnmeantOverlaps()) {
            // The same two pieces are told of once, wherever they meet again.
            std::string pair = overlap;
            std::erase_if(pair, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            if (!_toldOverlaps.insert(fmt::format("{}x{}: {}", shape.x, shape.y, pair)).second) continue;
            ADD_FAILURE() << where << " at " << shape.x << "x" << shape.y << ": " << overlap;
        }
        if (shape != size && std::getenv("TARNWICK_SCREENSHOTS"))
            Screenshot(fmt::format("{}_{}x{}", where, shape.x, shape.y));
    }
    if (Screen::Size() != size) {
        Screen::SetSize(size);
        Step();
    }
    _isChecking = wasChecking;
}

GameFixture::Screens GameFixture::ScreensUp() const {
    // Asked for every few frames: the overlay's trees alone are searched, not the field's.
    Screens screens;
    const std::vector<const Canvas*> roots = Global<UISystem>().ActiveRoots();
    for (const Canvas* canvas : roots) {
        screens.shown.push_back(&canvas->GetObject());
        screens.names += fmt::format("{}{}", screens.names.empty() ? "" : ", ", canvas->GetObject().Name());
        // A screen that lives on one canvas shows and hides its parts, such as the tutorial's dim and hand, by fading.
        for (const Transform* child : canvas->GetTransform().Children()) {
            const auto* group = child->GetObject().GetComponent<CanvasGroup>();
            if (child->GetObject().IsActiveInScene() && (!group || group->Alpha() > 0.5f))
                screens.shown.push_back(&child->GetObject());
        }
    }
    // A popup within a screen brings its dim.
    for (const Canvas* canvas : roots) {
        for (const Quillane::ModalDim* dim : canvas->GetObject().GetComponentsInChildren<Quillane::ModalDim>())
            screens.shown.push_back(&dim->GetObject());
    }
    std::ranges::sort(screens.shown);
    return screens;
}

void GameFixture::AfterStep() {
    // How long what has just opened takes to settle, after which it is read as the player reads it.
    constexpr int SETTLING_FRAMES = 45;
    // Looking every few frames is enough to see what opens, and cheap.
    constexpr int FRAMES_BETWEEN_LOOKS = 3;
    if (!checksEveryScreen || _isChecking || ++_frame % FRAMES_BETWEEN_LOOKS) return;
    if (!Camera::Main() || !FindGame()) return;
    Screens screens = ScreensUp();
    if (screens != _screens) {
        _screens = std::move(screens);
        _framesSinceScreensChanged = 0;
        _isScreenChecked = false;
        _lastPieces.clear();
        _lastHighlights.clear();
        return;
    }
    _framesSinceScreensChanged += FRAMES_BETWEEN_LOOKS;
    // Under a held finger a change of the screen's shape would move what it holds.
    if (_isScreenChecked || _framesSinceScreensChanged < SETTLING_FRAMES || Input::IsPointerHeld()) return;
    // Settled, the screen's pieces stand still, but for a hand that taps or a picture that breathes. Currency that
    // flies to its counter makes the counter swell as it lands: the screen settles a little after.
    constexpr int SWELLING_FRAMES = 18;
    constexpr int MOST_MOVING = 2;
    constexpr float STILL = 1.5f;
    // What never rests while the field plays on, besides what floats over it: the chest's pointer, the stick.
    constexpr std::string_view RESTLESS[] = {"TreasureBoxIndicatorView", "RootUI/Joystick"};
    // A screen that does not settle in this time, under a fight say, is left to the shots.
    constexpr int LONGEST_SETTLING = 240;
    if (_framesSinceScreensChanged > LONGEST_SETTLING) {
        _isScreenChecked = true;
        return;
    }
    std::map<const SceneObject*, Rect> pieces;
    bool isFlying = false;
    for (const DrawnPiece& piece : DrawnTextsAndIcons()) {
        isFlying |= piece.path.find("Burst/FlyingIcon") != std::string::npos;
        const bool isRestless = std::ranges::any_of(
            RESTLESS, [&](std::string_view part) { return piece.path.find(part) != std::string::npos; });
        if (!piece.inWorld && !isRestless) pieces.emplace(piece.object, piece.rect);
    }
    // A tutorial's highlight on its way to the next target has not settled, however little else moves.
    std::vector<Vector3> highlights;
    for (const Tarnwick::OnboardingBlind* blind : Scene::FindAll<Tarnwick::OnboardingBlind>()) {
        const SceneObject* target = blind->GetObject().Find("RTF_Target");
        if (target && target->IsActiveInScene())
            std::ranges::copy(target->GetRectTransform().WorldCorners(), std::back_inserter(highlights));
    }
    const bool isHighlightMoving = highlights.size() != _lastHighlights.size() ||
                                   !std::ranges::equal(highlights, _lastHighlights, [&](Vector3 now, Vector3 before) {
                                       return glm::distance(now, before) <= STILL;
                                   });
    _lastHighlights = std::move(highlights);
    int moving = 0;
    for (const auto& [object, rect] : pieces) {
        const auto before = _lastPieces.find(object);
        if (before == _lastPieces.end() || glm::distance(before->second.Min(), rect.Min()) > STILL ||
            glm::distance(before->second.Max(), rect.Max()) > STILL)
            ++moving;
    }
    moving += static_cast<int>(
        std::ranges::count_if(_lastPieces, [&](const auto& entry) { return !pieces.contains(entry.first); }));
    _lastPieces = std::move(pieces);
    if (isFlying) _framesSinceScreensChanged = SETTLING_FRAMES - SWELLING_FRAMES;
    if (isFlying || isHighlightMoving || moving > MOST_MOVING) return;
    _isScreenChecked = true;
    _isChecking = true;
    const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    ExpectNothingOverlaps(fmt::format("the screens up ({})", _screens.names), true, checksEveryShape);
    // What was found can be looked at.
    if (std::getenv("TARNWICK_SCREENSHOTS") &&
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != failures)
        Screenshot(fmt::format("{}_screen{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), _frame));
    _isChecking = false;
}

void GameFixture::PushStick(Vector3 direction) {
    if (Field().UIManager->Joypad()->Interactable()) return _steering.Push(direction);
    // A stick that was switched off under the finger needs a fresh press.
    _steering.Release();
    Step();
}

}  // namespace Testing
