/*
 * Checks how a player's final stats are worked out from base rows and the shares added by each
 * source, and how changes reach listeners and the panel. The fixture initialises one PlayerStat
 * per test and collects what it reports in a list that the tests read back. Panel tests register a
 * spawned view as a second listener, then step frames before reading the rows' labels from the
 * scene. The expected figures rest on base values held in the game's data, such as 3 for Damage
 * and 10 for MaxHP, so a change to those rows changes the sums here.
 */
#include "characters/stats/character_stat.h"
#include "characters/stats/player_stat_text.h"
#include "characters/stats/player_stat_view.h"
#include "characters/stats/stat_helpers.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using namespace Tarnwick;
using enum EStatType;

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EStatUnit VALUE = EStatUnit::Value;
constexpr EStatUnit PERCENT = EStatUnit::Percent;
constexpr int LEVEL = StatHashHelper::GetHash(EBuffCategory::LevelUp, 2);
constexpr int TALENT = StatHashHelper::GetHash(EBuffCategory::Talent, 2);

class StatsTest : public Testing::EngineFixture {
protected:
    StatsTest() {
        stats.Init();
        stats.RegistChangedStat({this, [this](const StatInfo& info) { reports.push_back(info); }});
    }

    PlayerStatView& OpenPanel() {
        auto& view = Spawn<PlayerStatView>("from: Character/PlayerStatView");
        view.Init();
        stats.RegistChangedStat({&view, &PlayerStatView::Show});
        return view;
    }

    /// Each visible line as "name value arrow change".
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const PlayerStatText* line : Scene::FindAll<PlayerStatText>()) {
            const SceneObject& row = line->GetObject();
            const auto text = [&](const char* name) { return row.Find(name)->GetComponent<Label>()->GetText(); };
            // "down" means only that IMG_Up is inactive.
            lines.push_back(fmt::format("{} {} {} {}", text("TMP_Name"), text("TMP_StatFinal"),
                                        row.Find("IMG_Up")->IsActiveSelf() ? "up" : "down", text("TMP_StatChanged")));
        }
        return lines;
    }

    PlayerStat stats;
    std::vector<StatInfo> reports;
};

TEST_F(StatsTest, ValuesAddUpAndPercentagesMultiplyThem) {
    stats.AddStat(Damage, VALUE, LEVEL, 2, false);
    // The base of 3 and the level's 2 are added first, then raised by a tenth: (3 + 2) × 1.1 =
    // 5.5. The static stat stays at 3.
    stats.AddStat(Damage, PERCENT, TALENT, 0.1f, false);
    EXPECT_FLOAT_EQ(stats.GetFinalStat(Damage), 5.5f);
    EXPECT_EQ(stats.GetStaticStat(Damage), 3);

    stats.AddStat(Critical_Chance, PERCENT, TALENT, 0.05f, false);
    EXPECT_FLOAT_EQ(stats.GetFinalStat(Critical_Chance), 0.2f) << "with no values, the percentages are the stat";
    EXPECT_EQ(stats.GetFinalStat(Attack_Speed), 1) << "the player's row replaces the common one, unit and all";
    EXPECT_EQ(stats.GetFinalStat(Range), 2.5f);
}

TEST_F(StatsTest, ASourceReplacesAndWithdrawsOnlyItsOwnShare) {
    stats.AddStat(MaxHP, VALUE, LEVEL, 4, false);
    stats.AddStat(MaxHP, VALUE, LEVEL, 6, false);
    // The second call replaces the level's 4 with 6, so HP goes from 14 to 16 and the report holds
    // the difference of 2.
    EXPECT_EQ(reports.back().Stat_Change, 2);
    EXPECT_EQ(reports.back().Stat_Prev, 14);

    stats.AddStat(MaxHP, VALUE, TALENT, 2, false);
    // A source has one share per stat, whatever its unit: this 50% takes the place of the talent's
    // 2, giving (10 + 6) × 1.5 = 24 and not 18 × 1.5 = 27.
    stats.AddStat(MaxHP, PERCENT, TALENT, 0.5f, false);
    EXPECT_EQ(stats.GetFinalStat(MaxHP), 24);

    stats.RemoveStat(MaxHP, TALENT);
    EXPECT_EQ(stats.GetFinalStat(MaxHP), 16);
    // Withdrawing a share is reported as one to show, though it was added with false, and its
    // change is the share negated.
    EXPECT_TRUE(reports.back().IsShow);
    EXPECT_EQ(reports.back().Stat_Change, -0.5f);
}

TEST_F(StatsTest, MisuseIsLoggedAndChangesNothing) {
    ExpectError("type : Radius");
    ExpectError("type : 0");
    ExpectError("hash : 1000002");
    ExpectError("초기화가 진행되지 않았습니다.");
    EXPECT_EQ(stats.GetFinalStat(Radius), -1);
    stats.AddStat(StatConvertHelper::ConvertAbilityType(EAbilityType::Unknown), VALUE, LEVEL, 1, true);
    // Nothing was added under LEVEL in this test, so there is no share to withdraw.
    stats.RemoveStat(Damage, LEVEL);
    EXPECT_EQ(PlayerStat().GetFinalStat(Damage), -1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(StatsTest, ThePanelListsOneFramesChangesAndTurnsTheirValuesOver) {
    const PlayerStatView& view = OpenPanel();
    stats.AddStat(Move_Speed, VALUE, LEVEL, 1, false);
    stats.AddStat(Capacity, VALUE, LEVEL, 0, true);
    EXPECT_FALSE(view.GetObject().IsActiveSelf()) << "one is not to be shown, the other changed nothing";

    stats.AddStat(Damage, VALUE, LEVEL, 2.5f, true);
    stats.AddStat(Critical_Chance, PERCENT, TALENT, 0.05f, true);
    stats.AddStat(MaxHP, PERCENT, TALENT, 0.5f, true);
    // The lines open on the old figures and turn to the new ones later: Power reads 3 here and 5.5
    // after the wait.
    Step(3);
    EXPECT_THAT(Lines(), ElementsAre("Power 3 up 2.5", "Crit Rate 15.0% up 5.0%", "HP 10 up 50.0%"));
    StepSeconds(1.6);
    EXPECT_THAT(Lines(), ElementsAre("Power 5.5 up 2.5", "Crit Rate 20.0% up 5.0%", "HP 15 up 50.0%"));

    stats.RemoveStat(Damage, LEVEL);
    Step(3);
    EXPECT_THAT(Lines(), ElementsAre("Power 5.5 down 2.5"));
    StepSeconds(2.2);
    EXPECT_FALSE(view.GetObject().IsActiveSelf());

    // Every source has its own hash, so each adds a change of its own. Twenty changes fill every
    // row, and the panel shows no more lines than it has rows.
    for (int source = 1; source <= 20; ++source) stats.AddStat(Damage, VALUE, TALENT + source, 1, true);
    Step(3);
    EXPECT_EQ(Lines().size(), view.GetObject().GetComponentsInChildren<PlayerStatText>(true).size());
}

// The figures are cut to two decimals of what they read as in decimal, not of their binary values just below it.
TEST_F(StatsTest, ThePanelCutsFiguresAsTheyReadAndNotAsTheyAreHeld) {
    OpenPanel();
    stats.AddStat(Damage, VALUE, LEVEL, 5, false);
    stats.AddStat(Damage, PERCENT, TALENT, 0.05f, true);  // 8 × 1.05 lies just below 8.4.
    // Cutting differs from rounding here: 5 + 2.567 reads 7.56, where rounding would give 7.57.
    stats.AddStat(Capacity, VALUE, LEVEL, 2.567f, true);
    Step(3);
    StepSeconds(1.6);
    EXPECT_THAT(Lines(), ElementsAre("Power 8.4 up 5.0%", "Capacity 7.56 up 2.56"));
}

}  // namespace
