#include "characters/attack_data.h"
#include "characters/player/playable_character.h"
#include "engine/render/camera.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "support/game_fixture.h"
#include "support/overlaps.h"
#include "support/sight.h"
#include "ui/counters/meat_hud.h"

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

}  // namespace
}  // namespace Tarnwick
