/*
 * Opens eggs and grants allies through the gacha manager, then follows the screens that present
 * them. Prizes are booked as soon as a draw is accepted, and the screens only show them, one draw
 * after another. Most tests boot, add an egg with a certain outcome and tap through, checking
 * balances, callbacks and that the screen queue is free at the end. Others measure the odds, the
 * order and pace of the opening, and what the cards show.
 */
#include "data/kinds/egg_type.h"
#include "data/records/ally_records.h"
#include "data/records/gacha_records.h"
#include "data/statics/data_base.h"
#include "data/statics/data_base_parse.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/gacha/gacha_manager.h"
#include "rewards/gacha/views/gacha_main_view.h"
#include "rewards/gacha/views/gacha_open_director.h"
#include "rewards/hatchers/views/egg_prob_popup_view.h"
#include "rewards_fixture.h"
#include "session/screen_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;
using Quillane::DataBase;

constexpr int TEST_EGG = 900;
// The test egg itself gives only common cards, so owning this ally proves that the bonus was paid.
constexpr int BONUS_ALLY = 503;

class Gacha : public RewardsFixture {
protected:
    /// An egg of 3 common cards and of 30 and 20 meat, with a bonus for 3 videos or 50 gems.
    static void AddTestEgg(bool hasBonus = true) {
        DataBase::Parse<GachaEggData>(
            R"([{"id": "int"}, {"id": 900, "gacha_info_group": 900, "sprite_path": "Icons/Egg/Gold"}])");
        std::string rows = R"([{"id": "int"})";
        // Each bundle holds a single reward with equal minimum and maximum, so nothing but the
        // choice of the common ally is left to chance. An egg gives 3 cards and 30 + 20 = 50 meat.
        // The ids come out as 9001 to 9003.
        for (const auto [bundle, type, count] : {std::array{1, 1, 3}, {2, 2, 30}, {3, 2, 20}}) {
            rows += fmt::format(R"(, {{"id": 900{0}, "group": 900, "bundle_group": {0}, "prob": 1, "reward_type": {1},
                "reward_id": 1, "reward_count_min": {2}, "reward_count_max": {2}}})",
                                bundle, type, count);
        }
        DataBase::Parse<GachaRewardData>(rows + "]");
        if (!hasBonus) return;
        DataBase::Parse<GachaBonusRewardData>(R"([{"id": "int"}, {"id": 900, "group": 900, "prob": 1, "cost_rv": 3,
            "cost_gem": 50, "ally_reward_list": "503", "reward_count_min": 1, "reward_count_max": 1}])");
    }

    void OpenTestEgg() {
        ASSERT_TRUE(GachaManager::TryGacha({TEST_EGG}, TEST_EGG, true, [this] { ++_doneCount; }));
        PressWhenReady("BTN_SkipToResult");
    }

    static bool HasBonusAlly() { return AllyManagementManager::GetAlly(BONUS_ALLY)->IsCollected(); }
    // Unknown also stands for no director in the scene, which tells a test that the opening is
    // over.
    static EGachaOpenDirectorType Playing() {
        const auto* director = Scene::FindFirst<GachaOpenDirector>();
        return director ? director->Type() : EGachaOpenDirectorType::Unknown;
    }

    int _doneCount = 0;
};

TEST_F(Gacha, DrawsMatchTheOddsThatThePopupShows) {
    // With this many draws, a measured share has a standard deviation of at most about 0.35
    // percentage points. The tolerance of 1.6 below covers 0.5 for the rounding and about three
    // deviations.
    constexpr int DRAWS = 20000;
    LoadTables();
    auto& popup = Spawn<EggProbPopupView>("from: EggHatcher/EggProbPopupView");
    popup.Init();
    for (const int egg : {1, 2, 3, 7, 8}) {
        std::map<std::string, int> drawn;
        for (int i = 0; i < DRAWS; ++i) {
            const int ally = GachaManager::TryGetGachaResult({egg})->front().RewardId();
            // Counted under the name of the rarity, because the popup's columns are found by that
            // same text.
            ++drawn[EnumName(static_cast<EAllyRarityType>(AllyData::TryGetData(ally)->rarity))];
        }
        popup.Show(egg, {});
        const auto columns = popup.GetObject().GetComponentsInChildren<ProbColumnView>();
        ASSERT_EQ(columns.size(), 5U);
        for (const ProbColumnView* column : columns) {
            const std::string rarity = TextOf(column->GetObject().Find("TMP_Grade"));
            const int shown = std::stoi(TextOf(column->GetObject().Find("TMP_Prob")));
            // The popup rounds down.
            EXPECT_NEAR(100.0 * drawn[rarity] / DRAWS, shown + 0.5, 1.6) << egg << ' ' << rarity;
        }
    }
}

TEST_F(Gacha, ADrawGrantsAtOnceAndCountsItsEggs) {
    Boot();
    AddTestEgg();
    const int meat = Balance(ECurrencyType::Meat);
    ASSERT_TRUE(GachaManager::TryGacha(std::vector(20, TEST_EGG), TEST_EGG, true, {}));
    // Checked before any screen is tapped: the meat of 20 eggs, 1000 in all, is there when the
    // call returns.
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat + 20 * 50);
    int cards = 0;
    // Which common ally an egg gives is left to chance, so only the sum over the three is certain.
    for (const int id : {101, 102, 103}) cards += AllyManagementManager::GetAlly(id)->Exp();
    EXPECT_EQ(cards, 20 * 3);
    EXPECT_EQ(Count(EGlobalEventType::OpenEgg), 20);
    EXPECT_EQ(Count(EGlobalEventType::Open_SpecificEgg, TEST_EGG), 20);
    // The counter is for draws of exactly ten eggs: twenty leave it at 0, and the draw of ten
    // below raises it to 1.
    EXPECT_EQ(Count(EGlobalEventType::Open10Egg), 0);

    PressWhenReady("BTN_SkipToResult");
    StepSeconds(3);
    Shot("draw_results_many");
    // One card for the allies of each of the 20 eggs, and one more that sums up all the meat as
    // x1000.
    EXPECT_EQ(UITarget("TF_GridLayout").GetObject().GetComponentsInChildren<GachaResultCardView>().size(), 21U);
    EXPECT_EQ(TextOf("TF_GridLayout/TMP_Count"), "x1000");
    PressWhenReady("BTN_TapToContinue");

    ASSERT_TRUE(GachaManager::TryGacha(std::vector(10, TEST_EGG), TEST_EGG, true, {}));
    EXPECT_EQ(Count(EGlobalEventType::Open10Egg), 1);
}

TEST_F(Gacha, AFailedDrawEndsWithoutCallingBackAndAMissingBonusIsLeftOut) {
    Boot();
    AddTestEgg(false);
    // The handler owns a share of the counter, so it stays valid for as long as the event keeps
    // the handler.
    const auto ends = std::make_shared<int>(0);
    GachaManager::OnEndGacha().Add(this, [ends] { ++*ends; });
    ExpectError("해당 아이디의 알을 찾을 수 없습니다");
    const int meat = Balance(ECurrencyType::Meat);
    // One unknown egg fails the whole draw, so the good one beside it must not pay its meat
    // either.
    EXPECT_FALSE(GachaManager::TryGacha({TEST_EGG, 12345}, TEST_EGG, true, [this] { ++_doneCount; }));
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat);
    EXPECT_FALSE(GachaManager::TryGacha({TEST_EGG}, 12345, true, [this] { ++_doneCount; }));
    // Both failures announce their end, although neither calls the draw's own callback. Whoever
    // waits for the end is thus released.
    EXPECT_EQ(*ends, 2);
    EXPECT_FALSE(ScreenManager::IsPlaying());

    ExpectError("보너스 리워드를 찾을 수 없습니다");
    OpenTestEgg();
    EXPECT_FALSE(IsShown("GO_Bonus"));
    PressWhenReady("BTN_TapToContinue");
    EXPECT_EQ(*ends, 3);
    // Only the draw that succeeded has called back.
    EXPECT_EQ(_doneCount, 1);
}

TEST_F(Gacha, TheBonusTakesItsVideosWithinOneOffer) {
    Boot();
    AddTestEgg();
    OpenTestEgg();
    WatchVideo("ResultView/BTN_RV");
    Shot("draw_results");
    // The label counts the videos still to watch, so one of three leaves 2.
    EXPECT_EQ(TextOf("TMP_AdCount"), "[2/3]");
    PressWhenReady("BTN_TapToContinue");

    OpenTestEgg();
    WatchVideo("ResultView/BTN_RV");
    WatchVideo("ResultView/BTN_RV", EVideo::ClosedEarly);
    WatchVideo("ResultView/BTN_RV");
    // The video from the earlier offer does not carry over and the one closed early does not
    // count. Two of this offer's three are done, so 1 is left.
    EXPECT_EQ(TextOf("TMP_AdCount"), "[1/3]");
    EXPECT_FALSE(HasBonusAlly());
    WatchVideo("ResultView/BTN_RV");
    EXPECT_TRUE(HasBonusAlly());
    EXPECT_EQ(_doneCount, 2);
    PressWhenReady("BTN_TapToContinue");
    EXPECT_FALSE(ScreenManager::IsPlaying());
}

TEST_F(Gacha, AVideoThatOutlastsItsScreenPaysOnlyItsOwnOffer) {
    Boot();
    AddTestEgg();
    OpenTestEgg();
    WatchVideo("ResultView/BTN_RV");
    WatchVideo("ResultView/BTN_RV");
    PressWhenReady("ResultView/BTN_RV");
    // The screen goes away while the third video is still playing, and a new draw with its own
    // offer takes its place.
    Scene::FindFirst<GachaMainView>()->Hide();
    ASSERT_TRUE(GachaManager::TryGacha({TEST_EGG}, TEST_EGG, true, {}));
    // Makes sure the video has not paid yet, as otherwise the wait below would prove nothing.
    ASSERT_FALSE(HasBonusAlly());

    ASSERT_TRUE(StepUntil([] { return HasBonusAlly() && IsShown("GO_Bonus"); }, 30));
    // The bonus went to the old offer, so the new one still asks for all three videos.
    EXPECT_EQ(TextOf("TMP_AdCount"), "[3/3]");
}

TEST_F(Gacha, WithoutItsScreenADrawStillEndsAndFreesTheQueue) {
    // The asset keeps its path but has no screen in it. The draw has to call back and leave the
    // queue within the call, or later screens would wait for ever.
    WriteAsset("Gacha/GachaMainView.yaml", "name: Nothing");
    AllowError("GachaMainView");
    Boot();
    AddTestEgg();
    EXPECT_TRUE(GachaManager::TryGacha({TEST_EGG}, TEST_EGG, true, [this] { ++_doneCount; }));
    EXPECT_EQ(_doneCount, 1);
    EXPECT_FALSE(ScreenManager::IsPlaying());
}

TEST_F(Gacha, TheBonusIsBoughtWithGemsAndQueuedDrawsFollow) {
    Boot();
    AddTestEgg();
    OpenTestEgg();
    // The egg's result is still open, so this grant waits in the queue.
    ASSERT_TRUE(GachaManager::TryAcquireCertainAlly(201, 1, -1, true, [this] { ++_doneCount; }));
    // One gem short of the price: the press must neither take gems nor give the ally.
    SetBalance(ECurrencyType::Gem, 49);
    PressWhenReady("ResultView/BTN_Gem");
    EXPECT_EQ(Balance(ECurrencyType::Gem), 49);
    SetBalance(ECurrencyType::Gem, 50);
    PressWhenReady("ResultView/BTN_Gem");
    EXPECT_EQ(Balance(ECurrencyType::Gem), 0);
    EXPECT_TRUE(HasBonusAlly());

    // Ally 201 was queued before the bonus was bought, so it is shown first. The bonus ally
    // follows as HighTierAlly after the next tap.
    EXPECT_EQ(Playing(), EGachaOpenDirectorType::LowTierAlly);
    StepSeconds(0.7);
    Shot("draw_without_egg");
    PressWhenReady("BTN_TapToContinue");
    EXPECT_EQ(_doneCount, 2);
    EXPECT_EQ(Playing(), EGachaOpenDirectorType::HighTierAlly);
    PressWhenReady("BTN_TapToContinue");
    EXPECT_FALSE(ScreenManager::IsPlaying());
}

TEST_F(Gacha, TheRarestOpensFirstAndTheMeatLastOnItsBackground) {
    using enum EGachaOpenDirectorType;
    Boot();
    // Allies open from the rarest down, whatever order they were added in. 301 and 101 share a
    // director type and appear as one entry. The meat takes the background of the last ally
    // opened, so it is Meat_LowTierBg after 502, 301 and 101.
    const std::pair<std::vector<int>, std::vector<EGachaOpenDirectorType>> cases[] = {
        {{101, 502, 301}, {HighTierAlly, LowTierAlly, Meat_LowTierBg}},
        {{401}, {MidTierAlly, Meat_MidTierBg}},
        {{501}, {HighTierAlly, Meat_HighTierBg}},
    };
    for (const auto& [allies, expected] : cases) {
        GachaViewData data;
        data.EggId = 3;
        for (const int id : allies) data.AddAllyResultData({EGachaResultType::Ally, id, 2});
        data.AddCurrencyResultData({EGachaResultType::Currency, 1, 120});
        Scene::FindFirst<GachaMainView>(true)->Show(data, true, {}, {});

        std::vector<EGachaOpenDirectorType> played;
        for (int beat = 0; Playing() != Unknown; StepSeconds(0.4)) {
            // Only a change of director is recorded, since one that plays for longer is seen on
            // several rounds. The beat starts again with it, which numbers the pictures within
            // each opening.
            if (played.empty() || played.back() != Playing()) {
                played.push_back(Playing());
                beat = 0;
            }
            Shot(fmt::format("opening_{}_{:02}", EnumName(Playing()), beat++));
        }
        EXPECT_EQ(played, expected);
        PressWhenReady("BTN_TapToContinue");
    }
}

TEST_F(Gacha, AGrantedAllyOffersTheWayOutSoonAfterItsCardIsUp) {
    // Nothing on this screen takes a tap before its continue button, so a long still ending reads as a hang.
    constexpr double MOST_STILL_SECONDS = 0.6;
    Boot();
    for (const int ally : {101, 401, 501}) {
        GachaManager::TryAcquireCertainAlly(ally, 1, -1, true, {});
        const SceneObject& button =
            *Scene::FindFirst<GachaMainView>(true)->GetObject().FindDescendant("BTN_TapToContinue");
        const SceneObject* card = nullptr;
        double seconds = 0, settledAt = 0;
        float lastScale = 0;
        // The limit of 10 seconds turns a button that never comes into a failure below instead of
        // an endless loop.
        for (; !button.IsActiveInScene() && seconds < 10; seconds += 1.0 / 60) {
            Step();
            if (!card) {
                const auto* director = Scene::FindFirst<GachaOpenDirector>();
                // The director and its card appear only some frames after the grant, so the search
                // is repeated until there is a card to follow.
                card = director ? director->GetObject().Find("Stage/Prize/Card") : nullptr;
                continue;
            }
            const float scale = card->GetTransform().WorldScale().x;
            // Remembers the last moment at which the card still changed size. If that is 1.5
            // seconds and the button comes at 1.9, the card stood still for 0.4, which passes.
            if (std::abs(scale - lastScale) > 1e-3f) settledAt = seconds;
            lastScale = scale;
        }
        ASSERT_TRUE(button.IsActiveInScene()) << ally;
        // Also fails if no card was ever found, in which case the time measured below would mean
        // nothing.
        EXPECT_GT(lastScale, 0) << ally << ": the card is up";
        EXPECT_LE(seconds - settledAt, MOST_STILL_SECONDS) << ally << ": shown in full at " << settledAt << " s";
        fmt::print("ally {}: the card stands still for {:.2f} s before its continue button\n", ally,
                   seconds - settledAt);
        PressWhenReady("BTN_TapToContinue");
    }
}

TEST_F(Gacha, TheGradeStandsOnARibbonOfItsRarity) {
    Boot();
    // One ally from each hundred of ids, as each hundred has a ribbon of its own.
    const std::pair<int, const char*> cases[] = {
        {101, "RibbonGrey"}, {201, "RibbonGreen"}, {301, "RibbonBlue"}, {401, "RibbonPurple"}, {501, "RibbonGold"}};
    for (const auto& [ally, ribbon] : cases) {
        GachaManager::TryAcquireCertainAlly(ally, 1, -1, true, {});
        StepSeconds(2);
        const SceneObject* shown = Scene::FindFirst<GachaOpenDirector>()->GetObject().FindDescendant("IMG_GradeRibbon");
        ASSERT_TRUE(shown) << ally;
        EXPECT_EQ(shown->GetComponent<Image>()->GetSprite(),
                  Resources::Load<Sprite>(fmt::format("Kit/Sprites/{}", ribbon)))
            << ally;
        PressWhenReady("BTN_TapToContinue");
    }
}

TEST_F(Gacha, AnAllyAtItsLastLevelShowsNoEmptyGoal) {
    // With this single row, ally 101 is at its last level right after Boot, which the assertion
    // below confirms before anything is drawn.
    WriteAsset("text/statics/AllyUpgradeData_1.json", R"([{"id": "int"},
        {"id": 1, "group": 1, "level": 2, "exp": 1, "price": 5, "price_type": 1}])");
    AllowError("AllyUpgradeData");
    Boot();
    ASSERT_TRUE(AllyManagementManager::GetAlly(101)->IsMaxLevel());
    GachaManager::TryAcquireCertainAlly(101, 4, -1, true, {});
    StepSeconds(2);
    std::string texts;
    for (const Label* label : Scene::FindFirst<GachaOpenDirector>()->GetObject().GetComponentsInChildren<Label>()) {
        // The space keeps the texts of two labels apart, so that neither "x4" nor "/0" can arise
        // from the end of one and the start of the next.
        texts += label->GetText() + ' ';
    }
    // The amount has to be there, which shows that the right card was read, while a goal such as
    // "4/0" must not be.
    EXPECT_TRUE(texts.find("x4") != std::string::npos && texts.find("/0") == std::string::npos) << texts;
}

}  // namespace
}  // namespace Testing
