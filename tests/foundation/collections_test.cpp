/*
 * Exercises list parsing, bounds checks, shuffling, enum draws, change tracking, weighted picks
 * and a nearest-point search. The tests call the helpers directly and share no data of their own.
 * Where a call is to be refused, ExpectError announces part of the message first, and later checks
 * show that the refused call changed nothing.
 */
#include "foundation/collections/buffered_value.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/collections/enum_util.h"
#include "foundation/collections/point_tree.h"
#include "foundation/collections/weighted_random_picker.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using testing::ElementsAre;
using namespace CollectionExtensions;

// No member has the value 0, so ESide{} can be told apart from a drawn value.
enum class ESide { Unknown = -1, Left = 1, Right = 2 };
ENGINE_ENUM(ESide, Unknown, Left, Right)

using CollectionsTest = Testing::EngineFixture;

TEST_F(CollectionsTest, ListCellsSkipEmptyPiecesAndZeroBadOnes) {
    EXPECT_THAT(ToIntList("1,,x,null, ,4"), ElementsAre(1, 0, 0, 4));
    // Numbers outside a byte become 0 and do not wrap: -1 would otherwise show up as 255.
    EXPECT_THAT(ToByteList("255;256;-1", ';'), ElementsAre(255, 0, 0));
    EXPECT_THAT(ToStringList("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_TRUE(ToStringList("null").empty());
    EXPECT_TRUE(ToIntList("1", '\0').empty());
    EXPECT_FALSE(IsNullOrEmpty("NULL"));
    EXPECT_TRUE(IsNullOrEmpty(std::string("null")));
    // The number is past the int range, so the given default comes back; the 64-bit version holds
    // it.
    EXPECT_EQ(IntValue("12345678901", -1), -1);
    EXPECT_EQ(LongValue("12345678901"), 12345678901);
}

TEST_F(CollectionsTest, IndexTestsCoverBothEndsAndAMissingList) {
    const std::vector list{4, 5, 6};
    int value = 9;
    EXPECT_FALSE(TryGetValue(list, 3, value));
    // A failed lookup overwrites the output with 0, so a caller cannot keep a default of its own
    // in it.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(TryGetValue(list, 2, value));
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(IsOutOfRange(list, -1));
    const std::vector<int>* missing = nullptr;
    // With no list both tests are false, so one is not the opposite of the other.
    EXPECT_FALSE(IsOutOfRange(missing, 0) || IsWithinRange(missing, 0));
}

TEST_F(CollectionsTest, ShuffleFollowsItsSeedAndLeavesTheSharedSequenceAlone) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector a = sorted;
    std::vector b = sorted;
    // Peeks at the shared sequence. The same number must come next at the end, which shows that
    // neither shuffle drew from it.
    const std::uint64_t next = Engine::Random::State().Next();
    Shuffle(a, 5);
    Shuffle(b, 5);
    EXPECT_EQ(a, b);
    ShuffleIntList(b);
    EXPECT_NE(a, sorted);
    EXPECT_THAT(b, testing::UnorderedElementsAreArray(sorted));
    EXPECT_EQ(b.back(), 9);
    EXPECT_EQ(Engine::Random::State().Next(), next);
}

TEST_F(CollectionsTest, RandomEnumValuesAvoidTheIgnoredOnes) {
    std::set<ESide> drawn;
    // With two values left and even odds, forty draws miss one of them about once in 2^39 runs.
    for (int draw = 0; draw < 40; ++draw) {
        drawn.insert(EnumUtil::GetRandomValueWithIgnoreValue(ESide::Left));
    }
    EXPECT_THAT(drawn, ElementsAre(ESide::Unknown, ESide::Right));
    ExpectError("값이 하나도 없습니다. enum: ESide");
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<ESide>({ESide::Unknown, ESide::Left, ESide::Right}), ESide{});
}

TEST_F(CollectionsTest, ABufferedValueNoticesOnlyRealChanges) {
    BufferedValue value(3);
    EXPECT_EQ(value.ToString(), "3, True");
    // A new value starts out as changed. Confirm clears that and returns the value, and setting an
    // equal one does not raise it again.
    value.SetValue(value.Confirm());
    EXPECT_FALSE(value.IsChanged());
    value.SetValue(4);
    EXPECT_TRUE(value.IsChanged());
}

TEST_F(CollectionsTest, ThePickerLaysItsWeightsEndToEnd) {
    WeightedRandomPicker<std::string> picker;
    EXPECT_EQ(picker.RandomPick(), "");
    picker.Add("never", 0);
    picker.Add("A", 1);
    picker.Add("B", 3);
    ExpectError("[Quillane.WeightedRandomPicker.Add] item(A)은 이미 포함되어있습니다.");
    picker.Add("A", 50);
    ExpectError("[Quillane.WeightedRandomPicker.ModifyWeight] 가중치(-0.5)를");
    picker.ModifyWeight("B", -0.5);
    // A covers 0 up to 1 and B covers 1 up to 4, so 1.0 is already B's. A position below 0 falls
    // to the first item with weight, and 4.0, the total, is past the end.
    for (const auto& [at, item] : {std::pair{-5.0, "A"}, {0.99, "A"}, {1.0, "B"}, {4.0, ""}}) {
        EXPECT_EQ(picker.RandomPick(at), item) << at;
    }

    picker.ModifyWeight("A", 9);
    std::map<std::string, int> picks;
    for (int draw = 0; draw < 4000; ++draw) {
        ++picks[picker.RandomPick()];
    }
    // A now has 9 of 12, so 3000 of 4000 draws are expected; 120 is over four standard deviations.
    EXPECT_NEAR(picks["A"], 3000, 120);
    EXPECT_EQ(picks["A"] + picks["B"], 4000);
    picker.Remove("A");
    EXPECT_EQ(picker.RandomPick(), "B");
}

TEST_F(CollectionsTest, ThePointTreeSearchesOneCell) {
    PointTree<int> tree({0, 0}, {8, 8}, 3);
    const auto nearby = [&](Engine::Vector2 pos) {
        int item = -1;
        return tree.TryGetNearby(pos, item) ? item : 0;
    };
    tree.Add(1, {0, 0});  // On four cells' corner: it goes to the lower left one.
    tree.Add(2, {-2 + 0.5f, -1});
    tree.Add(3, {-0.5f, -1});
    tree.Add(2, {4, 4});
    EXPECT_EQ(nearby({-0.1f, -0.1f}), 1);
    // Item 1 is only about 0.14 away, but across the cell's border, and neighbouring cells are not
    // searched.
    EXPECT_EQ(nearby({0.1f, 0.1f}), 0);
    EXPECT_EQ(nearby({-1, -1}), 2) << "a tie goes to the earlier item";

    // Item 2 was added at two places, and one call removes both.
    tree.Remove(2);
    EXPECT_EQ(nearby({-1, -1}), 3);
    EXPECT_EQ(nearby({3, 3}), 0);

    ExpectError("정보를 추가하지 못했습니다. pos: (4.10, 0.00)");
    // The area is 8 wide around 0, so it ends at 4.
    tree.Add(4, {4.1f, 0});
    tree.Clear();
    tree.Remove(1);
    EXPECT_EQ(nearby({-1, -1}), 0);
}

TEST_F(CollectionsTest, ThePointTreeTakesEqualHashesForOneItem) {
    struct Parity {
        std::size_t operator()(int item) const { return item % 2; }
    };
    PointTree<int, Parity> tree({0, 0}, {1, 1}, 1);
    tree.Add(1, {0, 0});
    // 3 hashes like 1 and is taken for the item already there, so the search at the origin now
    // gives 3.
    tree.Add(3, {50, 50});
    int item = 0;
    EXPECT_TRUE(tree.TryGetNearby({0, 0}, item));
    EXPECT_EQ(item, 3);
}

}  // namespace
}  // namespace Quillane
