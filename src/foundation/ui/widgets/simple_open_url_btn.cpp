/*
 * Subscribes to its button on waking and opens the stored address at a click, unless that is
 * empty.
 */
#include "foundation/ui/widgets/simple_open_url_btn.h"

#include "engine/platform/browser.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"

namespace Quillane {

ENGINE_REGISTER(SimpleOpenURLBtn)

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(const Engine::Button* button) const {
    // The subscription passes `_button` itself, so only a call from elsewhere can fail the
    // comparison.
    if (_button == button && !_url.empty()) {
        Engine::Browser::Open(_url);
    }
}

void SimpleOpenURLBtn::Awake() {
    if (_button) {
        _button->OnClick.Add(this, [this] { OnClickButton_OpenUrlEvent(_button); });
    }
}

}  // namespace Quillane
