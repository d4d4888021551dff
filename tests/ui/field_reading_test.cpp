#include <fmt/format.h>

#include "characters/attack_data.h"
#include "characters/player/playable_character.h"
#include "data/save/file_save_util.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "foundation/ui/widgets/field_label.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/quests/quest_save_data.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/props/egg.h"
#include "support/finger.h"
#include "support/game_fixture.h"
#include "support/overlaps.h"
#include "support/screenshot.h"
#include "support/sight.h"
#include "ui/counters/meat_hud.h"
#include "ui/texts/require_level_text.h"
#include "ui/texts/text_view.h"
#include "ui/ui_manager.h"
#include "world/field/obstacle.h"
#include "world/nests/egg_generator.h"

namespace Tarnwick {
namespace {

using namespace Engine;

bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

/// The damage numbers in flight, as drawn.
std::vector<Testing::DrawnPiece> DrawnNumbers() {
    std::vector<Testing::DrawnPiece> numbers = Testing::DrawnTextsAndIcons();
    std::erase_if(numbers, [](const Testing::DrawnPiece& piece) {
        return !piece.isText || piece.path.find("DamageText") == std::string::npos;
    });
    return numbers;
}

using FieldReadingTest = Testing::GameFixture;

// The dinosaur bites its way through a camp of the jungle and is bitten back: the numbers of either side never cover
// the dinosaur, nor each other.
TEST_F(FieldReadingTest, TheNumbersOfAFightLeaveTheDinosaurAndEachOtherReadable) {
    Boot(2);
    Teleport(Spot(2, "Camp1"));

    int framesWithNumbers = 0;
    std::size_t most = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        const std::vector<Testing::DrawnPiece> numbers = DrawnNumbers();
        if (numbers.empty()) continue;
        ++framesWithNumbers;
        const std::optional<Rect> drawn = Testing::DrawnBoxOf(Player().GetObject());
        ASSERT_TRUE(drawn) << "frame " << frame;
        const Rect body = *drawn;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_FALSE(Meet(numbers[i].rect, body))
                << "frame " << frame << ": a number on the dinosaur, " << numbers[i].rect.x << "," << numbers[i].rect.y
                << " " << numbers[i].rect.width << "x" << numbers[i].rect.height << " on " << body.x << "," << body.y
                << " " << body.width << "x" << body.height;
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                EXPECT_FALSE(Meet(numbers[i].rect, numbers[j].rect)) << "frame " << frame << ": numbers on each other";
        }
        if (numbers.size() > most) {
            most = numbers.size();
            Shot("fight_numbers");
        }
        if (HasFailure()) {
            Shot("fight_numbers_failed");
            break;
        }
    }
    EXPECT_GT(framesWithNumbers, 60) << "the fight was seen";
    EXPECT_GE(most, 2U) << "some numbers were in flight at once";
}

// Won meat bursts out of the point where the player's thumb last was, which is often on the dinosaur, and flies to
// its counter round it rather than over it.
TEST_F(FieldReadingTest, WonMeatFliesToItsCounterWithoutWallingTheDinosaurIn) {
    Boot();
    StepSeconds(1);
    const Vector3 feet = Camera::Main()->WorldToScreenPoint(PlayerPosition());
    MeatHUD::SetSpreadQuestPosAll(Vector3(feet.x, feet.y + 40, 0));
    MeatHUD::EnableUseAbsorbFxAll(true);
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, 35);
    double worst = 0;
    int framesWithIcons = 0, framesMostlyHidden = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        Step();
        std::vector<Rect> icons;
        for (const Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons()) {
            if (piece.path.find("FlyingIcon") != std::string::npos) icons.push_back(piece.rect);
        }
        if (icons.empty()) continue;
        ++framesWithIcons;
        const std::vector<Vector2Int> body = Testing::DrawnPixelsOf(Player().GetObject());
        ASSERT_FALSE(body.empty());
        const auto isCovered = [&](Vector2Int pixel) {
            const Vector2 middle = Vector2(pixel) + 0.5f;
            return std::ranges::any_of(icons, [&](const Rect& icon) { return icon.Contains(middle); });
        };
        const double share = static_cast<double>(std::ranges::count_if(body, isCovered)) / body.size();
        if (share > 0.3) ++framesMostlyHidden;
        if (share > worst) {
            worst = share;
            Shot("won_meat_burst");
        }
    }
    EXPECT_GT(framesWithIcons, 10) << "the meat was seen flying";
    std::printf("the worst share of the dinosaur under the meat's boxes: %.2f; frames over 30 %%: %d of %d\n", worst,
                framesMostlyHidden, framesWithIcons);
    // Icons that fly home from below it cross it; at least 70 % of it is in sight but for a tenth of a second.
    EXPECT_LE(framesMostlyHidden, 6) << "frames with more than 30 % of the dinosaur under the meat's boxes";
    EXPECT_LE(worst, 0.75) << "of the dinosaur lies under the meat's boxes at the worst moment";
}

// An egg that has counted down waits for the dinosaur under a cue that reads as a sign: a tap on it does nothing, as
// a tap on any sign of the field, and walking in hatches the egg.
TEST_F(FieldReadingTest, TheHatchCueIsASignAndTheEggHatchesWhenTheDinosaurWalksIn) {
    Boot();
    const Vector3 home = Spot(1, "Hatcher1");
    EggHatcher& hatcher = *Ref(Scene::FindFirst<EggHatcher>());
    constexpr int SAPPHIRE = 8;
    Egg* egg = EggGenerator::Generate(SAPPHIRE, &Player().GetTransform());
    ASSERT_NE(egg, nullptr);
    egg->Init(SAPPHIRE);
    Player().CarryEgg(egg);
    StepSeconds(1);
    Teleport(home + Vector3(-1.5f, 0, -1.5f));
    ASSERT_TRUE(StepUntil([&] { return hatcher.HasEgg() && !Player().IsCarry(); }, 10));
    // Out of the hatcher's ring, or the egg would hatch at once.
    Teleport(home + Vector3(0, 0, -7));
    StepSeconds(1);
    hatcher.SkipTimerAndHatch();
    StepSeconds(1);
    const SceneObject& cue = *Ref(hatcher.GetObject().Find("HatchText/Sign"));
    ASSERT_TRUE(cue.IsActiveInScene());
    Shot("hatch_cue");
    EXPECT_FALSE(cue.GetComponent<Quillane::FieldLabel>()->IsCovered()) << "nothing of the HUD stands over it";

    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(cue.GetTransform().Position());
    finger.Tap(Vector2(onScreen));
    StepSeconds(1);
    EXPECT_TRUE(hatcher.IsReadyHatch()) << "a tap on the cue is a tap on the field";
    EXPECT_FALSE(hatcher.IsOpeningEgg());

    ASSERT_TRUE(WalkTo(home, 2.0f, 20));
    EXPECT_TRUE(StepUntil([&] { return hatcher.IsOpeningEgg() || !hatcher.HasEgg(); }, 3)) << "walking in hatches it";
}

// A fight at the top left of the screen, under the quest tracker: the hits' numbers and the experience fly up into it
// and give way to it, as the field's signs do, and are read where nothing of the HUD stands.
TEST_F(FieldReadingTest, AFightsNumbersGiveWayToTheQuestTracker) {
    // Past the tutorial's quests, the next of the line is tracked.
    QuestSaveData quests;
    for (int id = 10; id <= 15; ++id) quests.CompletedQuestID.push_back(id);
    Quillane::FileSaveUtil::Save(QuestManager::SAVE_QUEST_USER_DATA, quests.ToJson());
    Boot(2);
    StepSeconds(1);
    const SceneObject& tracker = Testing::UITarget("QuestPanelView/RTF_Viewport/RTF_Content").GetObject();
    std::optional<Rect> under;
    for (const Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons()) {
        if (!piece.object->GetTransform().IsChildOf(tracker.GetTransform())) continue;
        under = under ? Rect::FromCorners(glm::min(under->Min(), piece.rect.Min()),
                                          glm::max(under->Max(), piece.rect.Max()))
                      : piece.rect;
    }
    ASSERT_TRUE(under) << "the tracker shows a quest";
    // The spot of the ground that the camera shows just under the tracker's middle.
    const Camera& camera = *Camera::Main();
    const Vector2 aim(under->Center().x, under->y - 20);
    const Vector3 around = Player().GetTransform().Position();
    Vector3 spot = around;
    for (float x = -40; x <= 40; x += 0.25f) {
        for (float z = -40; z <= 40; z += 0.25f) {
            const Vector3 point = around + Vector3(x, 0, z);
            if (glm::distance(Vector2(camera.WorldToScreenPoint(point)), aim) <
                glm::distance(Vector2(camera.WorldToScreenPoint(spot)), aim))
                spot = point;
        }
    }
    ASSERT_LT(glm::distance(Vector2(camera.WorldToScreenPoint(spot)), aim), 10) << "the ground is seen there";
    Transform& target = CreateObject("Hit")->GetTransform();
    target.SetPosition(spot);

    TextView& texts = *Field().UIManager->GetTextView();
    AttackData hit;
    hit.SetDamage(123456);
    int numbersRead = 0, numbersGivingWay = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        if (frame % 6 == 0) texts.Show_Damage(&target, hit);
        if (frame % 40 == 0) texts.Show_Exp(&target, 4321);
        Step();
        for (const Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons()) {
            if (piece.path.find("RootUI/TextView") == std::string::npos || !piece.isText) continue;
            ++numbersRead;
            EXPECT_FALSE(Meet(piece.rect, *under)) << "frame " << frame << ": " << piece.path << " under the tracker";
        }
        for (const auto* label : texts.GetObject().GetComponentsInChildren<Quillane::FieldLabel>())
            numbersGivingWay += label->IsCovered();
        for (const std::string& overlap : Testing::UnmeantOverlaps())
            ADD_FAILURE() << "frame " << frame << ": " << overlap;
        if (frame == 60) Shot("numbers_under_the_tracker");
        if (HasFailure()) {
            Shot("numbers_under_the_tracker_failed");
            break;
        }
    }
    EXPECT_GT(numbersRead, 30) << "the numbers were read below the tracker";
    EXPECT_GT(numbersGivingWay, 30) << "and flew into it";
}

// A locked gate is met at its middle and at its ends, head on and slantwise: its sign, "Level N Required!", is read
// whole within the screen, and neither a piece of the HUD nor a pointer at the screen's edge stands on it: where one
// would, the sign moves on past it rather than hide under it, as long as it stays over its spot. As the dinosaur then
// slides along the gate and the camera follows, the sign stays on its gate or hides, and never floats loose.
TEST_F(FieldReadingTest, AGatesSignStandsWholeOnTheScreenAndClearOfTheHud) {
    Boot(3);
    const Rect screen = Screen::SafeArea();
    int signsRead = 0, tries = 0, covered = 0;
    for (const Obstacle* gate : Scene::Find("Field")->GetComponentsInChildren<Obstacle>(true)) {
        if (gate->RequireLevel() <= UserData::Level()) continue;
        const Transform& at = gate->GetTransform();
        const SceneObject& sign = Ref(Scene::FindFirst<RequireLevelText>(true))->GetObject();
        // Across its middle head on, and at either end slantwise outwards, where the sign's spot runs far aside.
        for (const auto [along, slant] : {std::pair(0.0f, 0.0f), std::pair(-3.0f, 45.0f), std::pair(3.0f, -45.0f)}) {
            ASSERT_TRUE(StepUntil([&] { return !sign.IsActiveSelf(); }, 5)) << "the last sign has gone";
            const Vector3 inward = at.Forward();
            Teleport(at.Position() + at.Right() * along - inward * 4.0f);
            Steer(Math::Euler(0.0f, slant, 0.0f) * inward, 0.8);
            StepSeconds(0.4);
            ++tries;
            const std::string where = fmt::format("{} at {} slanting {}", gate->GetObject().Path(), along, slant);
            const auto expectOnItsGate = [&](std::string_view when) {
                for (std::string& overlap : Testing::UnmeantOverlaps()) {
                    if (overlap.find("RequireLevel") != std::string::npos)
                        ADD_FAILURE() << where << ", " << when << ": " << overlap;
                }
            };
            expectOnItsGate("as it comes up");
            std::vector<Testing::DrawnPiece> signPieces, overlay;
            for (Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons()) {
                if (piece.path.find("RequireLevel") != std::string::npos)
                    signPieces.push_back(piece);
                else if (!piece.inWorld)
                    overlay.push_back(piece);
            }
            // Up, but not drawn: it stayed under a piece of the HUD or a pointer, where it could not move clear and
            // stay over its spot.
            if (signPieces.empty())
                covered += sign.IsActiveSelf() && sign.GetComponent<Quillane::FieldLabel>()->IsCovered();
            if (!signPieces.empty() && ++signsRead == 2) Testing::Screenshot("gate_sign_aside");
            for (const Testing::DrawnPiece& piece : signPieces) {
                EXPECT_TRUE(piece.rect.x >= screen.x && piece.rect.y >= screen.y &&
                            piece.rect.Max().x <= screen.Max().x && piece.rect.Max().y <= screen.Max().y)
                    << where << ": " << piece.path << " runs off the screen";
                for (const Testing::DrawnPiece& other : overlay) {
                    EXPECT_FALSE(Meet(piece.rect, other.rect)) << where << ": " << other.path << " on the sign";
                }
            }
            const Vector3 alongTheGate = along > 0 ? -at.Right() : at.Right();
            for (int look = 0; look < 10 && sign.IsActiveSelf() && !HasFailure(); ++look) {
                Steer(alongTheGate + inward * 0.3f, 0.1, false);
                expectOnItsGate("sliding along it");
            }
            Steer(alongTheGate, 0.05);
            if (HasFailure()) {
                Shot("gate_sign_failed");
                return;
            }
        }
    }
    std::printf("gate signs read: %d of %d approaches, %d hidden under the HUD\n", signsRead, tries, covered);
    EXPECT_GE(signsRead * 2, tries) << "most approaches show the sign";
}

}  // namespace
}  // namespace Tarnwick
