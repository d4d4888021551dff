/*
 * Plays the gem subscription through the shop UI and simulated time, and checks the gems paid, the
 * no-ads flag and the speed buff. A test boots the game, buys through Subscribe or a DEV_ call of
 * the manager, and then reboots or moves the clock. ClaimAll presses through the popups that
 * follow and returns what each one gave, so a single list checks their number, order and amounts.
 * Faults in the tables and the errors they cause are set up before Boot.
 */
#include "data/save/file_save_util.h"
#include "data/save/user.h"
#include "engine/core/files.h"
#include "engine/platform/browser.h"
#include "engine/ui/label.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "shop/shop_fixture.h"
#include "shop/subscription/gem_subscription_claim_view.h"
#include "shop/subscription/gem_subscription_manager.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using namespace Testing;
using Quillane::User;
using testing::ElementsAre;

// Buying gives 300 gems at once and the first daily claim 30 more, so a player who started from 0
// holds 330 after the first day.
constexpr int NORMAL_AT_ONCE = 300;
constexpr int NORMAL_DAILY = 30;
constexpr int SUPER_DAILY = 80;

class Subscription : public ShopFixture {
protected:
    /// Buys "Normal" or "Super", and closes the purchase screen.
    void Subscribe(const std::string& card) {
        GemSubscriptionManager::ShowPurchaseView();
        StepSeconds(0.5);
        finger.Press("GemSubscriptionPurchaseView/" + card + "/BTN_Buy");
        finger.Press("GemSubscriptionPurchaseView/BTN_Close");
    }

    /// Claims until no popup is left, and gives what each one paid.
    std::vector<int> ClaimAll() {
        std::vector<int> paid;
        // The half second before each look lets the next popup open. The cap of 50 ends the loop
        // when a popup never goes away, so the test fails on its list instead of hanging.
        for (StepSeconds(0.5); Scene::FindFirst<GemSubscriptionClaimView>() && paid.size() < 50; StepSeconds(0.5)) {
            // The balance is read on both sides of the press, so a claim that pays nothing is
            // listed as 0 and not left out.
            const int before = Gems();
            finger.Press("GemSubscriptionClaimView/BTN_Claim");
            paid.push_back(Gems() - before);
        }
        return paid;
    }

    static float Speed() { return RewardBuffManager::GetBuffValue(ERewardBuffType::Speed); }
};

TEST_F(Subscription, PaysDailyCatchesUpAndLapses) {
    Boot(1);
    SetGems(0);
    OpenShop();
    // Press throws when its target is off the screen, so the card has to be scrolled into view
    // first.
    finger.ScrollTo("ShopProductView_Subscription_Gem/BTN_Buy");
    finger.Press("ShopProductView_Subscription_Gem/BTN_Buy");
    StepSeconds(1.5);
    Shot("subscription_offer");
    // The same +10% is checked later as a speed of 1.1.
    EXPECT_EQ(UITarget("Normal/TMP_BuffValue").GetObject().GetComponent<Label>()->GetText(), "+10%");
    finger.Press("GemSubscriptionPurchaseView/Normal/BTN_Buy");
    Shot("subscription_held");
    EXPECT_EQ(Gems(), NORMAL_AT_ONCE);
    EXPECT_TRUE(User::NoAds());
    EXPECT_TRUE(FindView(104)) << "a subscriber is no longer offered no-ads with gems";
    finger.Press("GemSubscriptionPurchaseView/BTN_Close");
    StepSeconds(1.5);
    Shot("subscription_claim");
    EXPECT_THAT(ClaimAll(), ElementsAre(NORMAL_DAILY));

    // The second look on the same day finds no popup and the balance is still 330, so the claim
    // was remembered across the reboot.
    Reboot();
    EXPECT_THAT(ClaimAll(), ElementsAre());
    EXPECT_EQ(Gems(), NORMAL_AT_ONCE + NORMAL_DAILY);
    EXPECT_FLOAT_EQ(Speed(), 1.1f);
    EXPECT_TRUE(User::NoAds());

    // Three days away bring three popups of 30, not one of 90.
    RebootAfter(TimeSpan::FromDays(3));
    EXPECT_THAT(ClaimAll(), ElementsAre(NORMAL_DAILY, NORMAL_DAILY, NORMAL_DAILY));

    // With the three days before, 30.1 days have passed since the purchase, and it has lapsed. The
    // unclaimed days in between pay nothing either, and the speed is back to 1.
    RebootAfter(TimeSpan::FromDays(27.1));
    EXPECT_THAT(ClaimAll(), ElementsAre());
    EXPECT_FALSE(User::NoAds());
    EXPECT_EQ(Speed(), 1);

    // The days without a subscription are not paid for a new one.
    Subscribe("Normal");
    EXPECT_THAT(ClaimAll(), ElementsAre(NORMAL_DAILY));
}

TEST_F(Subscription, TheSideButtonOpensTheOfferAndItsLinksTheirPages) {
    // The file gives an address for the privacy page alone. Both links are pressed below, yet the
    // list of opened pages must hold just this one.
    WriteAsset("Quillane/ServiceSettings.settings.yaml", "privacyPolicyUrl: https://example.com/privacy");
    Boot(4);
    GemSubscriptionManager::SetActiveEnterBtn(true);
    // The button itself was activated just before, so it is the hidden root that must make it
    // unpressable.
    GemSubscriptionManager::HideEnterButtonRoot();
    EXPECT_FALSE(Finger::CanPress(GemSubscriptionManager::GetEnterBtnRectTransform()));
    GemSubscriptionManager::ShowEnterButtonRoot();
    StepSeconds(1);
    Shot("subscription_button");

    finger.Press(GemSubscriptionManager::GetEnterBtnRectTransform());
    StepSeconds(0.5);
    finger.Press("BTN_TermsOfService");
    finger.Press("BTN_PrivacyPolicy");
    EXPECT_THAT(Browser::Opened(), ElementsAre("https://example.com/privacy"));
}

TEST_F(Subscription, OneRunOfPopupsServesSubscriptionsBoughtMeanwhile) {
    Boot(1);
    Subscribe("Super");
    GemSubscriptionManager::DEV_SubcribeOldNormal();
    GemSubscriptionManager::ShowDailyRewards();
    // The order counts as well as the amounts: 80 then 30 on the first day, and 30 then 80 on the
    // next.
    EXPECT_THAT(ClaimAll(), ElementsAre(SUPER_DAILY, NORMAL_DAILY));

    GemSubscriptionManager::DEV_CheatNextDay();
    GemSubscriptionManager::ShowDailyRewards();
    EXPECT_THAT(ClaimAll(), ElementsAre(NORMAL_DAILY, SUPER_DAILY));
}

TEST_F(Subscription, ARefusedClaimClosesItsPopupAndTheNextProductFollows) {
    // Only the value in group 2 changes, from 3 to 77. The claim that meets it must log the
    // currency error and pay 0, and the popup after it must still pay 80.
    EditTable("SubscriptionRewardData", R"("group": 2, "reward_type": 1, "value": 3)",
              R"("group": 2, "reward_type": 1, "value": 77)");
    AllowError("77");
    ExpectError("currencyData is null");
    Boot(1);
    GemSubscriptionManager::DEV_SubcribeOldNormal();
    Subscribe("Super");
    EXPECT_THAT(ClaimAll(), ElementsAre(0, SUPER_DAILY));
}

TEST_F(Subscription, AClockSetBackPaysNothingAndLeavesNoPopup) {
    Boot(1);
    Subscribe("Normal");
    // The popup has to be open before the clock goes back, so that the claim itself meets the
    // earlier date. The single 0 shows that the press paid nothing and still closed the popup; one
    // that stayed would fill the list with zeros up to the cap.
    StepSeconds(0.5);
    ExpectError("not has reward");
    WallClock::Advance(TimeSpan::FromDays(-2));
    EXPECT_THAT(ClaimAll(), ElementsAre(0));
}

TEST_F(Subscription, AProductWithoutDailyRewardsShowsNoPopup) {
    EditTable("SubscriptionRewardData", R"("group": 2,)", R"("group": 9,)");
    ExpectError("Error!");
    ExpectError("group : 2");
    Boot(1);
    Subscribe("Normal");
    EXPECT_THAT(ClaimAll(), ElementsAre());
}

TEST_F(Subscription, DamagedRecordsGiveDefaults) {
    Boot(1);
    Subscribe("Normal");
    ClaimAll();
    // The first text is not valid JSON, while the second is valid but holds a date that cannot be
    // read. In both cases the day counts as unclaimed, so 30 gems are paid again although ClaimAll
    // has already taken them.
    for (const char* damaged : {"{{", R"({"key_last_rewarded_date":"soon"})"}) {
        Quillane::FileSaveUtil::Save("SubscriptionUserData_fnamnormal", damaged);
        Reboot();
        EXPECT_THAT(ClaimAll(), ElementsAre(NORMAL_DAILY)) << damaged;
    }

    const auto record = options.dataDir / "services" / "subscriptions.json";
    // The array is never closed, so the record cannot be parsed and no subscription is left.
    ASSERT_TRUE(Files::Replace(record, "[\"fnamnormal\""));
    Reboot();
    EXPECT_FALSE(GemSubscriptionManager::HasSubscribedAnyProduct());

    // A record too large to be one is read as none, even when what it holds is sound.
    Subscribe("Normal");
    Files::Flush();
    const std::string sound = Files::Read(record).value_or("");
    ASSERT_FALSE(sound.empty());
    // Trailing spaces are legal in JSON, so the content stays valid and the size alone can be the
    // reason to reject it.
    ASSERT_TRUE(Files::Replace(record, sound + std::string(Files::MAX_RECORD_BYTES, ' ')));
    Reboot();
    EXPECT_FALSE(GemSubscriptionManager::HasSubscribedAnyProduct());
}

}  // namespace
}  // namespace Tarnwick
