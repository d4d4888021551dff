#include "characters/attack_data.h"
#include "characters/player/playable_character.h"
#include "session/progress/user_data.h"
#include "support/game_fixture.h"
#include "support/overlaps.h"
#include "support/sight.h"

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

}  // namespace
}  // namespace Tarnwick
