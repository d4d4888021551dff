/*
 * Declares a button that shows one skip option and reports presses on it; the option's state stays
 * outside the button, which reads the price anew on each refresh.
 */
#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class EggHatchingSkipInst;

/// The widgets of `EggHatchingSkipBtnView`.
class EggHatchingSkipBtnView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Self;
    Engine::Ref<Engine::Image> IMG_CurrencyIcon;
    Engine::Ref<Engine::RectTransform> RTF_Currency;
    Engine::Ref<Engine::Label> TMP_ShortenTime;
    Engine::Ref<Engine::Label> TMP_CurrencyValue;

    ENGINE_COMPONENT(EggHatchingSkipBtnView_Base, Quillane::UIBase, BTN_Self, IMG_CurrencyIcon, RTF_Currency,
                     TMP_ShortenTime, TMP_CurrencyValue)
};

/// The button of one skip option.
class EggHatchingSkipBtnView : public EggHatchingSkipBtnView_Base {
public:
    using SkipHandler = std::function<void(const EggHatchingSkipInst&)>;

    // The button refers to the option and does not copy it, so the option has to outlive its use
    // here. Calling this again replaces both option and handler.
    void Init(EggHatchingSkipInst& option, SkipHandler onSkip);
    /// Shows the option's present price; nothing before `Init`.
    void Refresh();
    void OnButtonEvent(Engine::Button& button) override;

private:
    // Needs an option to be set; `Refresh` checks that beforehand.
    void WriteCost();

    Engine::Ref<EggHatchingSkipInst> _option;
    SkipHandler _onSkip;
    // The price now on the label, kept so that the text is rebuilt only after a change.
    int _writtenCost = 0;

    ENGINE_COMPONENT(EggHatchingSkipBtnView, EggHatchingSkipBtnView_Base)
};

}  // namespace Tarnwick
