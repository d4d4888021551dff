/*
 * Checks the offer of meat for watching a video: when its button appears, what a press pays and
 * how it gives way to other screens. Two tests boot the game with short waits and widely spread
 * amounts, then compare the amount on the button with the change in balance. The last one drives
 * RewardInst alone with callbacks for the row and the video, so that its timing can be followed
 * second by second.
 */
#include "data/records/reward_records.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "rewards/offer/ingame_rv_canvas.h"
#include "rewards/offer/ingame_rv_manager.h"
#include "rewards/offer/reward_inst.h"
#include "rewards_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;

constexpr const char* BUTTON = "IngameRVCanvas/BTN_Offer";

class Offer : public RewardsFixture {
protected:
    /// Offers a different amount of meat each time, with two seconds in between.
    void BootWithQuickOffers() {
        // The wide range makes two equal draws in a row very unlikely, and the tests tell one
        // offer from the next by its amount.
        WriteAsset("text/statics/IngameRVData_1.json", R"([{"id": "int"}, {"id": 1, "group": 1, "level": 1,
            "exp_percent": 0, "currency_type": 1, "amount_min": 100, "amount_max": 100000, "rand_weight": 1}])");
        // Of two rows with one key, the later holds.
        constexpr std::string_view JSON[] = {".json"};
        const std::string shipped = Resources::Locate("text/statics/RemoteConfig_1", JSON)->ReadBytes();
        // Cuts the shipped table before its closing bracket, adds two rows and closes it again, so
        // [a, b] becomes [a, b, start, wait] and the other settings stay as shipped. This has to
        // happen before Boot reads the table.
        WriteAsset("text/statics/RemoteConfig_1.json", shipped.substr(0, shipped.rfind(']')) + R"(,
            {"key": "IG_RV_START_WAIT_DURATION", "value": "8"}, {"key": "IG_RV_WAIT_DURATION", "value": "2"}])");
        Boot();
    }

    // Needs a label of plain digits, because stoi stops at the first other character and would
    // read 12,000 as 12.
    static int Offered() { return std::stoi(TextOf("BTN_Offer/Amount")); }
    /// Whether its canvas is drawn: one that a screen covers would still show beside it.
    static bool IsDrawn() { return Scene::FindFirst<IngameRVCanvas>()->GetComponent<Canvas>()->IsEnabled(); }
};

TEST_F(Offer, PaysWhatWasPressedOnceAndOnlyForAWholeVideo) {
    BootWithQuickOffers();
    EXPECT_FALSE(IsShown(BUTTON));
    const int meat = Balance(ECurrencyType::Meat);
    WatchVideo(BUTTON, EVideo::ClosedEarly);
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat);

    ASSERT_TRUE(StepUntil([] { return IsShown(BUTTON); }, 40));
    StepSeconds(0.5);
    Shot("offer");
    const int amount = Offered();
    // The button is still sliding away when it is hit again.
    auto* button = UITarget(BUTTON).GetObject().GetComponent<Button>();
    finger.Press(button);
    // Click goes straight to the button, past the finger's check for whether it can be reached.
    // The wait that follows is long enough for a second video, had this hit begun one.
    button->Click();
    StepSeconds(2 * VIDEO_SECONDS);
    // One entry is the video closed early and the other the paid one, so the second hit added
    // none.
    EXPECT_EQ(VideosShown(), (std::vector<std::string>{"MeatRV", "MeatRV"}));
    EXPECT_NE(Offered(), amount) << "The next offer was drawn meanwhile.";
    // By now the button shows a new amount, yet the pay must be the one read before the press. The
    // counter below adds up meat, not payments, so it equals the amount too.
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat + amount);
    EXPECT_EQ(Count(EGlobalEventType::GetMeat, static_cast<int>(EGettingCurrencyMethod::RV)), amount);

    IngameRVManager::HideView();
    StepSeconds(1);
    // With the view hidden, a direct request for a reward neither brings the button back nor pays.
    IngameRVManager::DEV_GetRVReward(5);
    EXPECT_FALSE(IsShown(BUTTON));
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat + amount);
}

TEST_F(Offer, GivesWayWhileAScreenOrPopupIsUpAndComesBackAsItWas) {
    BootWithQuickOffers();
    ASSERT_TRUE(StepUntil([] { return IsShown(BUTTON) && Finger::CanPress(BUTTON); }, 40));
    StepSeconds(0.5);
    const int amount = Offered();

    EXPECT_TRUE(IsDrawn());
    finger.Press("BottomUIView/BTN_Shop");
    StepSeconds(1);
    EXPECT_FALSE(IsDrawn());
    Shot("offer_under_shop");
    finger.Press("ShopView/BTN_Close");
    StepSeconds(1);
    EXPECT_EQ(Finger::Obstacle(BUTTON), "");
    EXPECT_EQ(Offered(), amount) << "The offer went on as it was.";

    EXPECT_TRUE(IsDrawn());
    finger.Press("BTN_Option");
    StepSeconds(0.5);
    EXPECT_FALSE(IsDrawn());
    finger.Press("OptionPopupView/BTN_Close");
    StepSeconds(0.5);
    ASSERT_TRUE(Finger::CanPress(BUTTON));
    const int meat = Balance(ECurrencyType::Meat);
    // Pays the amount read before both interruptions, so neither the shop nor the options drew a
    // new offer.
    WatchVideo(BUTTON);
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat + amount);
}

TEST_F(Offer, ItsCycleSkipsAPhaseWithoutAVideoAndSurvivesZeroDurations) {
    Boot();
    // The callbacks keep references to this row and to the flag, so both are declared before the
    // offer and outlive it.
    const IngameRVData row;
    bool isVideoReady = false;
    RewardInst offer(1, 1, 2, [&] { return &row; }, [&] { return isVideoReady; });
    offer.StartTimer();
    StepSeconds(1.5);
    isVideoReady = true;
    // The first offer is due at 1 s, but no video is ready, so its 2 s pass unused. A video that
    // becomes ready at 1.5 s does not revive it, hence nothing is active at 2.5 s. After another
    // wait of 1 s the next offer starts at 4 s, and at 5 s it is half over.
    StepSeconds(1);
    EXPECT_FALSE(offer.IsActive());
    StepSeconds(2.5);
    EXPECT_NEAR(offer.ActiveElapsedPercent(), 0.5f, 0.05f);

    int draws = 0;
    // With all durations at zero a cycle could spin forever inside one step. Ten steps giving
    // about ten draws show that it moves on once per step.
    RewardInst instant(0, 0, 0, [&] { return ++draws > 0 ? &row : nullptr; }, [] { return true; });
    instant.StartTimer();
    Step(10);
    EXPECT_NEAR(draws, 10, 1);
}

}  // namespace
}  // namespace Testing
