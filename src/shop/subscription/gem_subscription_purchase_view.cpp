/*
 * Hands the products of each tier to its card and answers the buttons of the screen itself. Both
 * cards get the same purchase action, so the buying runs between the cards and that action and
 * does not pass through here.
 */
#include "shop/subscription/gem_subscription_purchase_view.h"

#include "app/service_settings.h"
#include "engine/engine.h"
#include "engine/platform/browser.h"
#include "engine/ui/button.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {
namespace {

// An empty address shows a toast in place of opening the browser.
void OpenPage(const std::string& address) {
    if (address.empty()) {
        Quillane::SimpleToastMessage::Show("This page is not available.");
    } else {
        Engine::Browser::Open(address);
    }
}

}  // namespace

ENGINE_REGISTER(GemSubscriptionPurchaseView_Base)
ENGINE_REGISTER(GemSubscriptionPurchaseView)

void GemSubscriptionPurchaseView::Init(const SubscribeAction& onTrySubscribe,
                                       const SubscriptionProducts& normalProducts,
                                       const SubscriptionProducts& superProducts, bool isInterstitialOn) {
    // A tier whose card is not set in the scene is skipped.
    if (_normalView) _normalView->Init(onTrySubscribe, normalProducts, isInterstitialOn);
    if (_superView) _superView->Init(onTrySubscribe, superProducts, isInterstitialOn);
    // The cards are filled first, and the screen then stays hidden until Show.
    Hide();
}

void GemSubscriptionPurchaseView::OnButtonEvent(Engine::Button& button) {
    // The click sounds for whichever button arrives, even one that no branch below handles.
    AudioHelper::PlaySFX(AudioName::Button_Click);
    if (BTN_Close == &button) {
        Hide();
    } else if (BTN_PrivacyPolicy == &button) {
        OpenPage(Quillane::ServiceSettings::Current().privacyPolicyUrl);
    } else if (BTN_TermsOfService == &button) {
        OpenPage(Quillane::ServiceSettings::Current().termsOfServiceUrl);
    }
}

}  // namespace Tarnwick
