/*
 * Checks the catalogue that is built from the data tables and the stored preferences, without a
 * running game. Tests that need special rows or preferences write them first and then call Build,
 * which loads the tables and hands out the shared catalogue. The later tests leave the tables as
 * shipped and walk through the products, so they fail when a row, a price or a template no longer
 * agrees with the others.
 */
#include <set>

#include "data/records/gacha_records.h"
#include "data/statics/data_base.h"
#include "data/statics/helper.h"
#include "data/statics/parser.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "session/progress/user_data.h"
#include "shop/catalogue/money_price.h"
#include "shop/catalogue/shop_catalogue.h"
#include "shop/shop_fixture.h"
#include "shop/views/shop_product_view_chapter_pack.h"

namespace Tarnwick {
namespace {

using namespace Engine;

/// Only the tables are loaded; the game is not booted.
class Catalogue : public Testing::ShopFixture {
protected:
    // The parser has to be in place before the tables load, and the tables before the catalogue is
    // asked for. Edits to tables therefore belong before this call.
    static const ShopCatalogue& Build() {
        Quillane::Helper::Init(std::make_unique<Quillane::Parser>());
        Quillane::Helper::LoadFromResources();
        return Global<ShopCatalogue>();
    }
};

// Product 101 loses its costs and 102 its items, and both are reported. Product 114 is merely
// disabled. So 103 becomes the first of the gems, and the first pair left is the one that starts
// with 115.
TEST_F(Catalogue, LeavesOutDisabledAndIncompleteProductsAndTheirPairs) {
    EditTable("ShopProduct", R"("cost_group_id": 101,)", R"("cost_group_id": 999,)");
    EditTable("ShopProduct", R"("item_group_id": 102,)", R"("item_group_id": 999,)");
    EditTable("ShopProduct", R"("item_group_id": 114, "pity_id": 0, "number_of_purchases": 0, "enable": true)",
              R"("item_group_id": 114, "pity_id": 0, "number_of_purchases": 0, "enable": false)");
    ExpectError("비용 정보가 하나도 없습니다. id: 101");
    ExpectError("아이템 정보가 하나도 없습니다. id: 102");

    const ShopCatalogue& catalogue = Build();

    EXPECT_EQ(catalogue.Products(EShopCategory::IAP_Gems).front()->ProductId(), 103);
    EXPECT_FALSE(catalogue.FindProduct(114));
    EXPECT_EQ(catalogue.FindPairs(EShopFirstPurchaseCategory::NoAds)->front().FirstPurchaseProductID(), 115);
}

TEST_F(Catalogue, DamagedPreferencesGiveDefaultsAndACooldownLastsExactlyItsInterval) {
    // Neither text can be read as a date or a number, and a count cannot be negative. Both counts
    // fall back to 0, and the damaged date is replaced by one that parses.
    Preferences::SetString("twk_s_spci_lu_2011", "the day before");
    Preferences::SetString("twk_s_spi_nopck_121", "many");
    Preferences::SetInt("twk_s_spi_nopck_131", -5);
    const ShopCatalogue& catalogue = Build();
    EXPECT_EQ(catalogue.FindProduct(121)->NumberOfPurchased(), 0);
    EXPECT_EQ(catalogue.FindProduct(131)->NumberOfPurchased(), 0);

    IShopCostData& video = *catalogue.FindProduct(201)->GetCostGroupData(0);
    EXPECT_FALSE(video.IsInCooldown());
    EXPECT_TRUE(DateTime::TryParse(Preferences::GetString("twk_s_spci_lu_2011")));
    video.UpdateLastUse();
    // One second short of the interval still cools down; the next second, exactly at the interval,
    // ends it.
    WallClock::Advance(TimeSpan::FromSeconds(video.CooldownSeconds() - 1));
    EXPECT_TRUE(video.IsInCooldown());
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(video.IsInCooldown());
}

// A row holds for progress short of its level and percentage. No experience at level 1 is below 31
// percent and gives 10. At 30 percent the product is rounded up to 31, which reaches the end of
// the first row, so the second gives 20. Group 2 has no rows and gives 0.
TEST_F(Catalogue, DynamicAmountsFollowTheProgressRoundedUpInSinglePrecision) {
    WriteAsset("text/statics/ShopDynamicAmountData_1.json", R"([
        {"id": "int", "group": "int", "level": "int", "exp_percent": "int", "currency_type": "int", "amount": "int"},
        {"id": 1, "group": 1, "level": 1, "exp_percent": 31, "currency_type": 1, "amount": 10},
        {"id": 2, "group": 1, "level": 2, "exp_percent": 0, "currency_type": 1, "amount": 20}])");
    const IShopProductItem& meat = *Build().FindProduct(301)->GetProductItem(0);
    UserData::Init();
    UserData::Load();
    const int required = UserData::GetLevelData().MaxExp;

    EXPECT_EQ(meat.Amount(), 10);
    UserData::SetExp(required * 30 / 100);  // 0.3f times 100 lies just above 30.
    EXPECT_EQ(meat.Amount(), 20);
    EXPECT_EQ(ShopCatalogue::GetDynamicAmount(2), 0);
}

TEST_F(Catalogue, CrossedOutPrices) {
    // 4.99 at half price comes from 9.98, and the next .99 below that is 8.99. 9.99 at 60 percent
    // off comes from 24.975, which gives 23.99.
    EXPECT_EQ(Text::ToString(MoneyPrice::CrossedOut(4.99f, 50)), "8.99");
    EXPECT_EQ(Text::ToString(MoneyPrice::CrossedOut(9.99f, 60)), "23.99");
}

// The crossed-out price always ends in .99 below the undiscounted one, so a badge's percentage and the two prices
// beside it agree only for some pairs: "50%" over $1.99 crosses out $2.99, a third off.
TEST_F(Catalogue, EveryOffersBadgeTellsTheDiscountThatItsTwoPricesShow) {
    int offers = 0;
    for (IShopProduct* product : Build().AllProducts()) {
        for (const IShopCostData* cost : product->Costs()) {
            const std::optional<float> price = MoneyPrice::Amount(cost->CurrencyValue());
            if (cost->FakeOffPercent() <= 0 || !price) continue;
            ++offers;
            const float crossedOut = MoneyPrice::CrossedOut(*price, cost->FakeOffPercent());
            // The badge may be one point off. 4.99 against 8.99 is 44.5 percent off, so a badge of
            // 50 would fail.
            EXPECT_NEAR(100.0f * (1.0f - *price / crossedOut), static_cast<float>(cost->FakeOffPercent()), 1.0f)
                << "product " << product->ProductId() << ": $" << *price << " against $" << crossedOut;
        }
    }
    // Without an offer the loop checks nothing and would pass.
    EXPECT_GT(offers, 0);
}

// Nothing is charged in the money categories, and a draw that fails is still paid for, so the rows must be right.
TEST_F(Catalogue, EveryShippedProductCanBePaidForAndDelivered) {
    // An egg needs its own row and a reward group that has a bundle set; a missing row ends the
    // check before its group is read.
    const auto canHatch = [](int eggId) {
        const auto* egg = Quillane::DataBase::Get<GachaEggData>(eggId);
        return egg && GachaRewardData::GetBundleSetWithGroup(egg->gacha_info_group);
    };
    for (IShopProduct* product : Build().AllProducts()) {
        SCOPED_TRACE(product->ProductId());
        EXPECT_TRUE(product->ProductThumbnail());
        for (const IShopCostData* cost : product->Costs()) {
            const bool isMoney = cost->CurrencyTypeEnum() == ECurrencyType::USD;
            // Relies on the order of the categories: those before Egg_1 are paid in money, the
            // others are not.
            EXPECT_EQ(isMoney, product->ShopCategoryEnum() < EShopCategory::Egg_1);
            EXPECT_TRUE(!isMoney || MoneyPrice::Amount(cost->CurrencyValue()));
        }
        for (const IShopProductItem* item : product->Items()) {
            EXPECT_TRUE(item->ItemTypeEnum() != EShopProductItemType::Egg || canHatch(item->ItemId()));
        }
        EXPECT_TRUE(!product->GetPityData() || canHatch(product->GetPityData()->GachaRewardId()));
    }
}

TEST_F(Catalogue, ThePacksTemplatesPromiseTheCardsThatTheTablesGive) {
    for (const IShopProduct* product : Build().AllProducts()) {
        for (const IShopProductItem* item : product->Items()) {
            if (item->ItemTypeEnum() != EShopProductItemType::Card_Ally) continue;
            const std::string path = product->ShopCategoryEnum() == EShopCategory::IAP_ChapterPack
                                         ? ShopProductView_ChapterPack::TemplatePath(*product)
                                         : "Shop/ShopProductView_LegendaryDinosaurPack";
            // The label is read from the template itself, so no view has to be built. Products
            // outside the chapter packs are compared with the legendary template.
            const SceneObject& cards = *Ref(Resources::LoadTemplate(path))->FindDescendant("Cards");
            EXPECT_EQ(cards.GetComponentInChildren<Label>()->GetText(), Text::Format("x{0}", item->Amount())) << path;
        }
    }
}

}  // namespace
}  // namespace Tarnwick
