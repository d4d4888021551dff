/*
 * Plays the shop in the whole game: boots at a level, opens the screen, presses cards and checks
 * balances, purchase counts, analytics and what is on show. Tests prepare saves, preferences,
 * table edits and ad scripts before the boot that is to read them. Many then restart the game or
 * move the clock to see what lasts. Purchases that hatch eggs or give cards end in a presentation,
 * which has to be tapped through before the screen below can be used again.
 */
#include <regex>

#include "characters/player/playable_character.h"
#include "data/save/file_save_util.h"
#include "data/save/user.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "progression/allies/ally_management_manager.h"
#include "services/local/script.h"
#include "session/counters/event_collector.h"
#include "shop/shop_fixture.h"
#include "shop/shop_manager.h"
#include "shop/views/shop_product_category_contents_view.h"
#include "shop/views/shop_view.h"
#include "support/overlaps.h"
#include "support/stand_ins.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// These ids must match the rows of the shipped tables. The two products with NO_ADS in their names
// are on sale until ads are removed; then 104 and 131 take their places.
constexpr int SMALL_GEMS = 101;
constexpr int BIG_GEMS = 104;
constexpr int BIG_GEMS_NO_ADS = 114;
constexpr int MEADOW_PACK = 121;
constexpr int JUNGLE_PACK = 122;
constexpr int CANYON_PACK = 123;
// The id before this one is used as a pack too, so the last two packs must have neighbouring ids.
constexpr int LAST_PACK = 126;
constexpr int LEGENDARY = 131;
constexpr int LEGENDARY_NO_ADS = 132;
constexpr int PLATINUM = ShopManager::PLATINUM_EGG_PRODUCT_ID;
constexpr int DIAMOND = ShopManager::DIAMOND_EGG_PRODUCT_ID;
constexpr int FREE_PLATINUM = ShopManager::FREE_PLATINUM_EGG_PRODUCT_ID;
constexpr int GOLD_EGG = 245;
constexpr int SMALL_MEAT = 301;

class Shop : public ShopFixture {
protected:
    // The save has to be written before the boot, when the shop reads it. With the free egg gone,
    // the platinum egg is on sale from the start.
    void BootWithFreeEggTaken(int level) {
        Quillane::FileSaveUtil::Save("shop", R"({"is_b_f_pe":"true"})", false, false);
        Boot(level);
    }

    // Corner 1 lies on the top edge, and y grows upwards, so a larger result means higher on the
    // screen.
    static float TopOf(int productId) { return Widget(productId, {}).GetRectTransform().WorldCorners()[1].y; }
    /// Strikes the dinosaur down once its free revive, which cannot be declined, has been used.
    void DieWithTheFreeReviveTaken() {
        EventCollector::AddEventCount(EGlobalEventType::Revive, 1);
        AttackData blow;
        blow.SetDamage(1e8f);
        Player().Damage(blow, nullptr);
    }

    // A pack outside its window stays in the scene with an alpha of 0, so finding its view does
    // not prove that it can be seen. This holds while ads are not removed, as the view looked up
    // is the NO_ADS one.
    static bool IsLegendaryExposed() { return FindView(LEGENDARY_NO_ADS)->GetComponent<CanvasGroup>()->Alpha() > 0; }
};

// At level 1 the meadow pack is offered, but neither the jungle pack nor the diamond egg. One
// level more brings both, seen after the shop is closed and opened again.
TEST_F(Shop, StartsUpAfterTheFieldSoThatOnlyOpenZonesSellPacks) {
    Boot(1);
    EXPECT_TRUE(ShopManager::IsIAPRestored());
    OpenShop();
    Shot("shop_level1");

    EXPECT_TRUE(FindView(MEADOW_PACK));
    EXPECT_FALSE(FindView(JUNGLE_PACK));
    EXPECT_FALSE(FindView(DIAMOND));
    EXPECT_FALSE(ShopManager::CheckPurchasableWithCurrency());

    finger.Press("ShopView/BTN_Close");
    GainLevel();
    OpenShop();
    EXPECT_TRUE(FindView(JUNGLE_PACK));
    EXPECT_TRUE(FindView(DIAMOND));
}

TEST_F(Shop, SellsGemsForMoneyAndMeatForGems) {
    Boot(1);
    // One gem short of the price of 20, so the first press must change nothing and report nothing.
    SetGems(19);
    const int meat = Balance(ECurrencyType::Meat);
    OpenShop();
    ClearJournal();

    Press(SMALL_MEAT);
    EXPECT_EQ(Gems(), 19);
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat);
    EXPECT_EQ(Purchases(SMALL_MEAT), 0);
    EXPECT_TRUE(AnalyticsEvents("purchase").empty());

    EXPECT_EQ(TextOf(SMALL_GEMS, "TMP_Price"), "$0.99");
    Press(SMALL_GEMS);
    // 19 and the 100 bought make 119; the meat then costs 20 and leaves 99.
    EXPECT_EQ(Gems(), 119);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::GetJem, 3), 100);
    EXPECT_EQ(AnalyticsEvents("transaction").size(), 1U);
    StepSeconds(0.3);
    Shot("shop_gems_bought");

    // The amount is read off the card before paying, so the balance is compared with what the
    // player was promised.
    const int offered = std::stoi(TextOf(SMALL_MEAT, "TMP_Amount"));
    Press(SMALL_MEAT);
    EXPECT_EQ(Gems(), 99);
    EXPECT_GT(offered, 0);
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat + offered);
    // The journal was cleared before the refused press, so two events for two completed purchases
    // show that the refusal added none.
    EXPECT_EQ(AnalyticsEvents("purchase2").size(), 2U);
    StepSeconds(3);
    Shot("shop_currencies");
}

TEST_F(Shop, TheFreeEggStandsInForThePlatinumEggUntilItIsTaken) {
    Boot(2);
    OpenShop();
    Shot("shop_free_egg");
    EXPECT_FALSE(FindView(PLATINUM));
    ASSERT_TRUE(Finger::CanPress(Widget(FREE_PLATINUM, "BTN_BuyWithAds_Free")));
    // The platinum egg must later appear at exactly this place, so that the section does not shift
    // when the free egg is taken.
    const Vector2 place = FindView(FREE_PLATINUM)->ViewRect().AnchoredPosition();

    Press(FREE_PLATINUM, "BTN_BuyWithAds_Free");
    FinishDraw();
    EXPECT_TRUE(VideosShown().empty());
    EXPECT_GT(AllyManagementManager::CountOfCollectedAlly(), 0);
    EXPECT_FALSE(FindView(FREE_PLATINUM));
    EXPECT_EQ(Ref(FindView(PLATINUM))->ViewRect().AnchoredPosition(), place);

    // The game is killed here, not quit, so the taken egg must already have been saved at the
    // purchase.
    KillAndRestart();
    BootAsSaved();
    EXPECT_TRUE(ShopManager::IsBuyFreePlatinumEgg());
}

TEST_F(Shop, ADamagedFileDoesNotOfferTheFreeEggAgainInPlaceOfThePlatinumEgg) {
    Boot(2);
    // The purchase count is kept in the preferences, apart from the file that is cut off next.
    // After the reboot it alone can tell that the free egg is gone.
    ShopManager::GetProduct(FREE_PLATINUM)->UpdateNumberOfPurchased();
    Quillane::FileSaveUtil::Save("shop", R"({"is_b_f_pe":)", false, false);
    Reboot();
    OpenShop();
    EXPECT_TRUE(FindView(PLATINUM));
    EXPECT_FALSE(FindView(FREE_PLATINUM));
}

TEST_F(Shop, AVideoPaysOnceAndThenCoolsDownAcrossRestarts) {
    BootWithFreeEggTaken(3);
    OpenShop();
    // A video that is closed before its end must not pay out an egg.
    ScriptVideo(EVideo::ClosedEarly);
    Press(PLATINUM, "BTN_BuyWithAds");
    StepSeconds(5);
    EXPECT_EQ(Purchases(PLATINUM), 0);

    ClearJournal();
    StepSeconds(5);
    const Ref button = Widget(PLATINUM, "BTN_BuyWithAds").GetComponent<Button>();
    // Both clicks come in the same frame, before the first can change anything on screen. The
    // second must be ignored: one video and one purchase follow.
    button->OnClick.Raise();
    button->OnClick.Raise();
    StepSeconds(5);
    FinishDraw();
    StepSeconds(5);
    EXPECT_THAT(VideosShown(), ElementsAre("PlatinumRV"));
    EXPECT_EQ(Purchases(PLATINUM), 1);
    Shot("shop_cooldown");

    RebootAfter(TimeSpan::FromMinutes(20));
    OpenShop();
    EXPECT_FALSE(Widget(PLATINUM, "BTN_BuyWithAds").IsActiveSelf());
    // The cooldown lasts 30 minutes. 20 minutes away and the seconds played since the video leave
    // a little under 10, hence 9 minutes and some seconds.
    EXPECT_THAT(TextOf(PLATINUM, "TMP_Cooldown"), StartsWith("Free timer : 0h 9m "));
    EXPECT_THAT(TextOf(PLATINUM, "TMP_PityDesc"), HasSubstr("<color=yellow><size=34>9</size></color>"));

    // Another 10 minutes pass the end of the cooldown. The card is then given just over a second
    // to swap the timer for the button.
    WallClock::Advance(TimeSpan::FromMinutes(10));
    StepSeconds(1.1);
    EXPECT_TRUE(Widget(PLATINUM, "BTN_BuyWithAds").IsActiveSelf());
    EXPECT_FALSE(Widget(PLATINUM, "TMP_Cooldown").IsActiveSelf());
}

TEST_F(Shop, EvenTheFreeEggNeedsAVideoToBeLoaded) {
    // Set before the boot, so that the very first load already fails. The free egg shows no video,
    // yet it is not handed out while none is loaded, and its button must stay usable.
    Services::Script::Current().Always("Rewarded.load", "no-fill");
    Boot(2);
    OpenShop();
    Press(FREE_PLATINUM, "BTN_BuyWithAds_Free");

    EXPECT_EQ(Purchases(FREE_PLATINUM), 0);
    EXPECT_FALSE(ShopManager::IsBuyFreePlatinumEgg());
    EXPECT_TRUE(Finger::CanPress(Widget(FREE_PLATINUM, "BTN_BuyWithAds_Free")));
}

TEST_F(Shop, ThePitySwapsOneEggOfABundleForTheBetterOne) {
    // With 19 eggs counted, the first of the ten is the 20th and becomes the better one. The count
    // goes on from there: 19 and 10 make 29, less 20 leaves 9, and 11 eggs remain until the next.
    Preferences::SetInt("twk_s_sppi_cop_3", 19);
    BootWithFreeEggTaken(3);
    SetGems(400);
    OpenShop();
    EXPECT_EQ(TextOf(GOLD_EGG, "Few/TMP_Amount"), "BUY 1 PIECE");
    EXPECT_EQ(TextOf(GOLD_EGG, "Many/TMP_Amount"), "BUY 10 PIECES");

    Press(GOLD_EGG, "Many/BTN_Buy");
    FinishDraw();
    Shot("shop_eggs");

    EXPECT_EQ(Gems(), 400 - 315);
    EXPECT_EQ(Preferences::GetInt("twk_s_sppi_cop_3"), 9);
    EXPECT_GT(AllyManagementManager::GetAmountOfAllyByRarity(EAllyRarityType::Epic), 0);
    // The brackets belong to the tags around the number, so 111 would not match.
    EXPECT_THAT(TextOf(GOLD_EGG, "TMP_PityDesc"), HasSubstr(">11<"));
}

// The count of a pity stands where any number reads right: one egg away is not "1 eggs".
TEST_F(Shop, APityOneEggAwayReadsRight) {
    BootWithFreeEggTaken(3);
    const int eggs[] = {PLATINUM, DIAMOND, GOLD_EGG};
    for (const int egg : eggs) {
        IShopPityData* pity = ShopManager::GetProduct(egg)->GetPityData();
        ASSERT_TRUE(pity) << egg;
        while (pity->RestOfPity() > 1) pity->UpdatePityCount();
    }
    OpenShop();
    for (const int egg : eggs) {
        // Without the tags the number stands directly beside its noun, as the player reads it.
        const std::string shown = std::regex_replace(TextOf(egg, "TMP_PityDesc"), std::regex("<[^>]*>"), "");
        EXPECT_THAT(shown, HasSubstr("1")) << egg;
        // Looks for a lone 1 before a word that ends in s. The word boundary in front keeps 11 or
        // 21 from matching.
        EXPECT_FALSE(std::regex_search(shown, std::regex(R"(\b1 [A-Za-z]+s\b)"))) << egg << ": " << shown;
    }
}

TEST_F(Shop, TheRedDotsPassOverWhatCannotBeHad) {
    BootWithFreeEggTaken(3);
    StepSeconds(0.5);
    SetGems(0);
    ShopManager::GetProduct(FREE_PLATINUM)->UpdateNumberOfPurchased();
    EXPECT_TRUE(ShopManager::CheckPurchasableWithoutCurrency());

    // Starts the cooldown as if the video had been watched. The diamond egg's video is still due,
    // so the dot stays lit until that one is used as well.
    ShopManager::GetProduct(PLATINUM)->GetCostGroupData(0)->UpdateLastUse();
    EXPECT_TRUE(ShopManager::CheckPurchasableWithCurrency());
    ShopManager::GetProduct(DIAMOND)->GetCostGroupData(0)->UpdateLastUse();
    EXPECT_FALSE(ShopManager::CheckPurchasableWithCurrency());
    // Ten gems are enough for at least one product, which lights the dot again without any video.
    SetGems(10);
    EXPECT_TRUE(ShopManager::CheckPurchasableWithCurrency());

    // With no video due, only packs that are new light it, and only once.
    ShopManager::CheckPurchasableWithoutCurrency();
    EXPECT_FALSE(ShopManager::CheckPurchasableWithoutCurrency());
}

TEST_F(Shop, TheCarouselOpensAtTheLatestPackAndSellsEachOnce) {
    BootWithFreeEggTaken(3);
    OpenShop();
    Shot("shop_top");
    // At level 3 the canyon pack is the latest one open, so the carousel starts there and the
    // jungle pack is one page to the left.
    EXPECT_TRUE(Finger::CanPress(Widget(CANYON_PACK, "BTN_Buy")));
    finger.Press("ShopView/BTN_ArrowLeft");
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(JUNGLE_PACK, "TMP_FaceOffCost"), "$5.99");

    const int gems = Gems();
    finger.Press(Widget(JUNGLE_PACK, "BTN_Buy"));
    FinishDraw();
    StepSeconds(2);
    Shot("shop_pack_bought");
    EXPECT_EQ(Gems(), gems + 300);
    EXPECT_TRUE(Widget(JUNGLE_PACK, "GO_Purchased").IsActiveSelf());

    ExpectError("구매 가능 회수를 넘어섰습니다. productId: 122");
    IShopProduct* pack = ShopManager::GetProduct(JUNGLE_PACK);
    // Empty until the callback runs, so a purchase that is never answered fails the check just as
    // a wrong answer does.
    std::optional<bool> answer;
    // Goes past the card, which is already marked as purchased, straight to the manager. The limit
    // must hold there too: an error, the answer false and no second 300 gems.
    ShopManager::OnTryBuy(pack, pack->GetCostGroupData(0), [&](bool isBought) { answer = isBought; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(Gems(), gems + 300);

    Reboot();
    OpenShop();
    // The bought pack keeps its card, marked as purchased, until the restart; after it the
    // carousel leaves that pack out and still offers the meadow pack.
    EXPECT_FALSE(FindView(JUNGLE_PACK));
    EXPECT_TRUE(FindView(MEADOW_PACK));
}

TEST_F(Shop, WithEveryPackExposedAPurchaseTurnsThePage) {
    // With this switch on, even level 1 sees the last pack, and the carousel opens at it.
    EditTable("RemoteConfig", R"("SHOP_PRODUCT_EXPOSE_ALL", "value": "0")",
              R"("SHOP_PRODUCT_EXPOSE_ALL", "value": "1")");
    Boot(1);
    OpenShop();
    EXPECT_TRUE(Finger::CanPress(Widget(LAST_PACK, "BTN_Buy")));
    finger.Press("ShopView/BTN_ArrowLeft");
    StepSeconds(0.5);

    finger.Press(Widget(LAST_PACK - 1, "BTN_Buy"));
    FinishDraw();
    // Nobody pressed an arrow after the purchase, so the carousel must have moved on to the next
    // pack by itself.
    EXPECT_TRUE(Finger::CanPress(Widget(LAST_PACK, "BTN_Buy")));
}

TEST_F(Shop, TheLegendaryPackRemovesAdsFirstAndSellsOutAfterThree) {
    Boot(1);
    OpenShop();
    EXPECT_TRUE(FindView(BIG_GEMS_NO_ADS));
    EXPECT_EQ(TextOf(LEGENDARY_NO_ADS, "WithNoAds/Gems/TMP_Amount"), "1500");
    const int gems = Gems();

    Press(LEGENDARY_NO_ADS, "BTN_Buy");
    FinishDraw();
    EXPECT_TRUE(Quillane::User::NoAds());
    EXPECT_TRUE(FindView(BIG_GEMS));
    EXPECT_FALSE(FindView(BIG_GEMS_NO_ADS));
    // The purchase of the NO_ADS product counts against the same limit of three, so two are left
    // on the other card.
    EXPECT_EQ(TextOf(LEGENDARY, "TMP_PurchaseCount"), "2/3");

    Reboot();
    OpenShop();
    // The two remaining purchases come after a restart, so the count has to survive it. With the
    // first they make three times 1500 gems.
    for (int purchase = 0; purchase < 2; ++purchase) {
        Press(LEGENDARY, "BTN_Buy");
        FinishDraw();
    }
    StepSeconds(2);
    Shot("shop_legendary_sold_out");
    EXPECT_EQ(Gems(), gems + 3 * 1500);
    EXPECT_TRUE(Widget(LEGENDARY, "GO_Purchased").IsActiveSelf());

    Reboot();
    OpenShop();
    EXPECT_FALSE(FindView(LEGENDARY));
    EXPECT_TRUE(Quillane::User::NoAds());
}

TEST_F(Shop, TheLegendaryPackLeavesAfterItsWindowAndReturnsAfterItsCooldown) {
    Boot(1);
    RebootAfter(TimeSpan::FromHours(21.5));
    OpenShop();
    // The window is 24 hours long. After 21.5 hours and the moments played, slightly less than 2.5
    // hours remain, so the timer reads 29 minutes and not 30.
    EXPECT_EQ(TextOf(LEGENDARY_NO_ADS, "TMP_Timer"), "0D 2H 29M ");
    const float gemsTop = TopOf(SMALL_GEMS);

    WallClock::Advance(TimeSpan::FromHours(3));
    StepSeconds(1.1);
    EXPECT_FALSE(IsLegendaryExposed());
    // Once the pack is gone, the gems must move up into its space instead of leaving a gap.
    EXPECT_GT(TopOf(SMALL_GEMS), gemsTop + 200);

    // This is about 35.5 hours after the start, with a window of 24 hours and a cooldown of 12, so
    // the pack is still away. One hour later it is back, and the gems are at their old height.
    RebootAfter(TimeSpan::FromHours(11));
    OpenShop();
    EXPECT_FALSE(IsLegendaryExposed());
    WallClock::Advance(TimeSpan::FromHours(1));
    StepSeconds(1.1);
    EXPECT_TRUE(IsLegendaryExposed());
    EXPECT_EQ(TopOf(SMALL_GEMS), gemsTop);
}

TEST_F(Shop, AProductWithADamagedRowIsReportedAndNotPaidFor) {
    constexpr int BRONZE_EGG = 241;
    // Each case changes one value in row 2411, which belongs to product 241: a cost type, an item
    // type, a currency, and a dynamic amount whose group 99 has no rows.
    const TableFault cases[] = {
        {"ShopCostData", R"("id": 2411, "group_id": 241, "order": 1, "cost_type": 3,)",
         R"("id": 2411, "group_id": 241, "order": 1, "cost_type": 7,)", "지원하지 않는 비용 타입 입니다. costId: 2411"},
        {"ShopProductItem", R"("id": 2411, "group_id": 241, "item_type": 2,)",
         R"("id": 2411, "group_id": 241, "item_type": 9,)",
         "지원하지 않는 아이템 타입 입니다. productId: 241,  itemId: 2411"},
        {"ShopProductItem", R"("id": 2411, "group_id": 241, "item_type": 2, "item_id": 4,)",
         R"("id": 2411, "group_id": 241, "item_type": 1, "item_id": 7,)",
         "지원하지 않는 재화 타입 입니다. itemId: 2411,  currencyType: 7"},
        {"ShopProductItem", R"("id": 2411, "group_id": 241, "item_type": 2, "item_id": 4,)",
         R"("id": 2411, "group_id": 241, "item_type": 10, "item_id": 99,)",
         "수량 데이터가 없는 동적 재화 입니다. itemId: 2411,  group: 99"},
    };
    AllowError("ParseJson");  // The rows' own lines, as the tables are read.
    for (const auto& [table, from, to, error] : cases) {
        SCOPED_TRACE(error);
        // Each case needs a fresh start, because the tables are read at the boot. The edit and the
        // expected error must both be in place before it.
        KillAndRestart();
        EditTable(table, from, to);
        ExpectError(error);
        BootWithFreeEggTaken(3);
        SetGems(100);
        OpenShop();
        Press(BRONZE_EGG, "Few/BTN_Buy");
        StepSeconds(1);
        // One line in the log for the whole visit: neither opening the shop nor the press may
        // repeat it.
        EXPECT_EQ(CountLogLines(error), 1);
        EXPECT_TRUE(ShopManager::IsVisibleShop());
        EXPECT_EQ(Gems(), 100);
        EXPECT_EQ(Purchases(BRONZE_EGG), 0);
        // Removes the edited copy, so that the next case damages one value only.
        std::filesystem::remove(options.assetDirs.front() / fmt::format("text/statics/{}_1.json", table));
    }
}

TEST_F(Shop, AWindowAndACooldownOfNoLengthDoNotHangTheGame) {
    EditTable("ShopCostData", R"("expose_value": 86400, "use_cooldown": true, "cooldown_interval": 43200)",
              R"("expose_value": 0, "use_cooldown": true, "cooldown_interval": 0)");
    Boot(1);
    OpenShop();
    // With both lengths at 0 a change is due again as soon as one is made, and catching up on them
    // in a loop would never end. Seeing the pack hidden and then shown proves that frames go by
    // between the changes.
    EXPECT_TRUE(StepUntil([] { return !IsLegendaryExposed(); }));
    EXPECT_TRUE(StepUntil([] { return IsLegendaryExposed(); }));
}

TEST_F(Shop, BoughtNoAdsSurvivesInterstitialsBeingSwitchedOff) {
    Boot(1);
    OpenShop();
    Press(BIG_GEMS_NO_ADS);
    ASSERT_TRUE(Quillane::User::NoAds());

    // The switch goes off after the purchase. The bought removal of ads must come from the save
    // and must not be worked out again from this setting.
    EditTable("RemoteConfig", R"("IS_ON", "value": "1")", R"("IS_ON", "value": "0")");
    Reboot();
    EXPECT_TRUE(Quillane::User::NoAds());
    OpenShop();
    EXPECT_FALSE(Scene::FindFirst<ShopView>()->GetObject().FindDescendant("ShopProductView_NoAdsDesc"));
}

TEST_F(Shop, RowsBreakByTheViewsPlacedNotByTheProductsListed) {
    EditTable("ShopProduct", R"("item_group_id": 102, "pity_id": 0, "number_of_purchases": 0)",
              R"("item_group_id": 102, "pity_id": 0, "number_of_purchases": 1)");
    // Product 102 now has a limit of one and counts as bought, so it is listed but gets no view.
    // The place it leaves goes to 114, which stands level with 101, while 115 starts lower.
    Preferences::SetInt("twk_s_spi_nopck_102", 1);
    BootWithFreeEggTaken(3);
    OpenShop();

    EXPECT_EQ(TopOf(BIG_GEMS_NO_ADS), TopOf(SMALL_GEMS));
    EXPECT_LT(TopOf(115), TopOf(SMALL_GEMS));
    for (const int productId : {BIG_GEMS_NO_ADS, 115, 116, DIAMOND, 241, 243, GOLD_EGG}) {
        // Corner 2 gives the right edge; a row that breaks too late would run past the screen.
        EXPECT_LE(Widget(productId, {}).GetRectTransform().WorldCorners()[2].x, Screen::Width()) << productId;
    }
}

TEST_F(Shop, OpensAtTheCategoryAskedForAndTellsEachListenerOnce) {
    BootWithFreeEggTaken(3);
    int closings = 0;
    ShopManager::ShowShop([&] { ++closings; }, EShopCategory::Game_Currency);
    // The shop is already open, so this call adds a second listener and must leave the list at the
    // currencies. When told of the closing, this listener opens the shop again.
    ShopManager::ShowShop([&] {
        ++closings;
        ShopManager::ShowShop({});
    });
    StepSeconds(0.5);
    EXPECT_TRUE(Finger::CanPress(Widget(SMALL_MEAT, {})));

    finger.Press("ShopView/BTN_Close");
    StepSeconds(0.5);
    // Open again through the second listener, this time without a category, so it starts at the
    // top with the carousel.
    EXPECT_TRUE(ShopManager::IsVisibleShop());
    EXPECT_TRUE(Finger::CanPress(Widget(CANYON_PACK, "BTN_Buy")));
    ShopManager::HideShop();
    EXPECT_FALSE(ShopManager::IsVisibleShop());
    // The second closing must not reach the earlier listeners: each was told once, which makes two
    // and not four.
    EXPECT_EQ(closings, 2);
}

TEST_F(Shop, OpensAtASectionWithItsTitleWholeAtTheTopOfTheList) {
    BootWithFreeEggTaken(8);
    const auto topOf = [](const SceneObject& object) {
        const auto corners = object.GetRectTransform().WorldCorners();
        return std::ranges::max(corners, {}, [](const Vector3& corner) { return corner.y; }).y;
    };
    const SceneObject& viewport = *Ref(Scene::Find("ShopView/Page/Viewport"));
    // A product of each section that the shop is opened at, from the HUD's button and from a counter's plus.
    for (const auto& [category, productId] :
         {std::pair{EShopCategory::Egg_1, PLATINUM}, {EShopCategory::Game_Currency, SMALL_MEAT}}) {
        ShopManager::ShowShop({}, category);
        StepSeconds(0.5);
        const auto* section = Widget(productId, {}).GetComponentInParent<ShopProductCategoryContentsView>();
        ASSERT_TRUE(section) << productId;
        // The gap between the top of the list and the top of the section: positive when the
        // section starts lower, negative when its title is cut off.
        const float below = topOf(viewport) - topOf(section->GetObject());
        const auto* scroll = viewport.GetComponentInChildren<ScrollView>();
        // The last sections may be too short to reach the top: then the list stops at its end.
        if (scroll->VerticalPosition() > 0.001f) EXPECT_NEAR(below, 0, 1) << EnumName(category);
        EXPECT_GE(below, -1) << EnumName(category) << " starts under the top of the list";
        Shot(fmt::format("shop_at_{}", EnumName(category)));
        EXPECT_THAT(TextsCutAtTheTop(), ElementsAre()) << EnumName(category);
        ShopManager::HideShop();
        StepSeconds(0.5);
    }
}

TEST_F(Shop, RecommendsExactlyOneOffer) {
    Boot(1);
    RectTransform& slot = Spawn<RectTransform>(R"(
        components: {Canvas: {order: 8}}
        children: [{name: Slot, rect: {size: [1000, 560]}}])")
                              .Find("Slot")
                              ->GetObject()
                              .GetRectTransform();
    const auto recommend = [&] {
        ShopManager::PlaceRecommendedProductView(&slot);
        Step();
        std::vector<int> shown;
        // Views left from an earlier recommendation would be listed here too and break the exact
        // match.
        for (const auto* view : slot.GetObject().GetComponentsInChildren<ShopProductView>()) {
            shown.push_back(view->Product().ProductId());
        }
        return shown;
    };
    int openZones = 0;
    // Replaces the game's own answer about open zones. The number is captured by reference, so
    // raising it changes the next recommendation.
    ShopManager::RegistOnGetUnlockSpecificZone({this, [&](int zone) { return zone <= openZones; }});

    EXPECT_THAT(recommend(), ElementsAre(101, 102, 103));
    Shot("recommended_gems");
    openZones = 1;
    EXPECT_THAT(recommend(), ElementsAre(MEADOW_PACK));
    openZones = 2;
    EXPECT_THAT(recommend(), ElementsAre(JUNGLE_PACK));
    // With the latest pack bought, the offer falls back to the newest open pack that is not. After
    // the call to CompletePurchasePack gems are recommended again, although the meadow pack was
    // never bought.
    ShopManager::GetProduct(JUNGLE_PACK)->UpdateNumberOfPurchased();
    EXPECT_THAT(recommend(), ElementsAre(MEADOW_PACK));
    ShopManager::CompletePurchasePack();
    EXPECT_THAT(recommend(), ElementsAre(101, 102, 103));
}

TEST_F(Shop, TheDefeatScreenSellsTheLatestPack) {
    BootWithFreeEggTaken(2);
    DieWithTheFreeReviveTaken();
    ASSERT_TRUE(StepUntil([&] {
        // Skip is pressed only until the pack appears. The defeat screen has a button of the same
        // name, and pressing that would leave the offer behind.
        if (!FindView(JUNGLE_PACK)) PressAnyOf({"BTN_Skip"});
        return FindView(JUNGLE_PACK) != nullptr;
    }));
    StepSeconds(3);
    Shot("defeat_pack");

    finger.Press(Widget(JUNGLE_PACK, "BTN_Buy"));
    EXPECT_EQ(Purchases(JUNGLE_PACK), 1);
    // The shop is not open here, so the draw is over when the defeat screen's own button can be
    // pressed.
    FinishDraw("DefeatView/BTN_Skip");
}

TEST_F(Shop, TheDefeatScreensPackTakesNoTapsForHalfASecond) {
    BootWithFreeEggTaken(2);
    DieWithTheFreeReviveTaken();
    ASSERT_TRUE(StepUntil([] { return Finger::CanPress("ReviveView/BTN_Skip"); }, 10));

    // Taps meant for the offer keep landing where the pack's button comes up.
    finger.Press("ReviveView/BTN_Skip");
    ASSERT_TRUE(FindView(JUNGLE_PACK));
    // Measured in unscaled time, which does not depend on how fast the game itself runs. The taps
    // end at 0.45 seconds, just inside the half second.
    const double opened = Time::Unscaled();
    int taps = 0;
    for (; Time::Unscaled() - opened < 0.45; ++taps) finger.Tap(UITarget(Widget(JUNGLE_PACK, "BTN_Buy")).Center());
    // Makes sure that the button was really tapped several times, or the missing purchase would
    // prove nothing.
    EXPECT_GT(taps, 5);
    EXPECT_EQ(Purchases(JUNGLE_PACK), 0);

    // 0.45 and 0.1 seconds pass the half second, so the same button must now sell.
    StepSeconds(0.1);
    finger.Press(Widget(JUNGLE_PACK, "BTN_Buy"));
    EXPECT_EQ(Purchases(JUNGLE_PACK), 1);
    FinishDraw("DefeatView/BTN_Skip");
}

}  // namespace
}  // namespace Tarnwick
