#pragma once

#include <functional>

#include "data/kinds/store_kinds.h"
#include "shop/views/drop_in_screen.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class GemSubscriptionClaimView_Base : public DropInScreen {
protected:
    Engine::Ref<Engine::Button> BTN_Claim;
    Engine::Ref<Engine::Image> IMG_Reward;
    Engine::Ref<Engine::Label> TMP_Amount;

    ENGINE_COMPONENT(GemSubscriptionClaimView_Base, DropInScreen, BTN_Claim, IMG_Reward, TMP_Amount)
};

/// The popup that pays one day of a subscription. Having no other button, it closes also when the claim is refused.
class GemSubscriptionClaimView : public GemSubscriptionClaimView_Base {
public:
    void Init(std::function<bool(EProductName)> onClickClaimButton);
    /// Ignored while it is open. The callback runs when the player has closed it.
    void Show(EProductName productName, int amount, std::function<void()> onHideCallback);
    /// Calls nobody.
    void Hide();

    void OnButtonEvent(Engine::Button& button) override;

private:
    EProductName _productName = EProductName::Unknown;
    std::function<bool(EProductName)> _onClickClaimButton;

    ENGINE_COMPONENT(GemSubscriptionClaimView, GemSubscriptionClaimView_Base)
};

}  // namespace Tarnwick
