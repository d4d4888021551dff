#pragma once

#include "data/kinds/currency_type.h"
#include "engine/core/date_time.h"
#include "shop/views/shop_product_view.h"
#include "support/game_fixture.h"

namespace Testing {

/// The whole game, with short ways to shop in it.
class ShopFixture : public GameFixture {
protected:
    /// Quits, and comes back after some time.
    void RebootAfter(Engine::TimeSpan absence);

    static int Balance(Tarnwick::ECurrencyType currency);
    static int Gems() { return Balance(Tarnwick::ECurrencyType::Gem); }
    static void SetGems(int amount);
    static int Purchases(int productId);

    void OpenShop();
    /// The innermost view of a product that is on screen, or that could be scrolled to; null if there is none.
    static Tarnwick::ShopProductView* FindView(int productId);
    /// Throws if there is no such view, or no such widget in it.
    static Engine::SceneObject& Widget(int productId, std::string_view name);
    static std::string TextOf(int productId, std::string_view name);
    /// Scrolls to a product's button and presses it; without a name, the card itself.
    void Press(int productId, std::string_view button = {});
    /// Taps through the presentation of a draw, until a button of the screen below can be pressed again.
    void FinishDraw(const char* buttonBelow = "ShopView/BTN_Close");
};

}  // namespace Testing
