/*
 * Gives shop tests short steps for moving the clock, setting balances and working the cards as a
 * player's finger would. Reading a text and pressing a button both go through Widget, which relies
 * on FindView to pick the card that sells the product.
 */
#include "shop/shop_fixture.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "session/economy/currency_manager.h"
#include "shop/shop_manager.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

void ShopFixture::RebootAfter(TimeSpan absence) {
    // The new time must be in the options before the reboot, which starts from them.
    options.now = (WallClock::Now() + absence).ToString("yyyy-MM-ddTHH:mm:ss");
    Reboot();
}

int ShopFixture::Balance(ECurrencyType currency) {
    return CurrencyManager::GetCurrencyAmount(currency);
}

void ShopFixture::SetGems(int amount) {
    // Adds the difference, which may be negative: from 30 gems, a wish for 10 adds -20.
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Gem, amount - Gems(), false, false);
}

int ShopFixture::Purchases(int productId) {
    return ShopManager::GetProduct(productId)->NumberOfPurchased();
}

void ShopFixture::OpenShop() {
    StepSeconds(0.5);
    finger.Press("BTN_Shop");
    StepSeconds(0.5);
}

ShopProductView* ShopFixture::FindView(int productId) {
    ShopProductView* found = nullptr;
    for (ShopProductView* view : Scene::FindAll<ShopProductView>()) {
        // The carousel and the banners are handed the whole list of their section.
        const bool isSeller = view->GetObject().FindDescendant("TMP_Price") && !view->GetObject().Find("Viewport");
        // A later match replaces an earlier one, so the last view found wins.
        if (isSeller && view->Product().ProductId() == productId) found = view;
    }
    return found;
}

SceneObject& ShopFixture::Widget(int productId, std::string_view name) {
    SceneObject& card = Ref(FindView(productId))->GetObject();
    if (name.empty()) return card;
    // A name with a slash is a path from the card, which tells "Few/BTN_Buy" from "Many/BTN_Buy";
    // a plain name is searched at any depth.
    return *Ref(name.find('/') != std::string_view::npos ? card.Find(name) : card.FindDescendant(name));
}

std::string ShopFixture::TextOf(int productId, std::string_view name) {
    return Widget(productId, name).GetComponent<Label>()->GetText();
}

void ShopFixture::Press(int productId, std::string_view button) {
    const SceneObject& target = Widget(productId, button);
    finger.ScrollTo(target);
    finger.Press(target);
    Step();
}

void ShopFixture::FinishDraw(const char* buttonBelow) {
    // The presentation must have begun first, or a button below that can still be pressed would
    // end the second wait at once. A failed assertion leaves this function but not the test that
    // called it.
    ASSERT_TRUE(StepUntil([this] { return PressAnyOf({"BTN_SkipToResult", "BTN_TapToContinue"}); }));
    ASSERT_TRUE(StepUntil(
        [&] {
            PressAnyOf({"BTN_SkipToResult", "BTN_TapToContinue"});
            return Finger::CanPress(buttonBelow);
        },
        30));
}

}  // namespace Testing
