/*
 * Holds the callbacks and the rectangle by which an owner describes its button. The constructor
 * reports what is missing but still builds the object, so whoever uses the public delegates must
 * test them before calling.
 */
#include "ui/side_buttons/ingame_button_context.h"

#include "engine/scene/rect_transform.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("IngameButtonContext", "#f0fff0");

}  // namespace

IngameButtonContext::IngameButtonContext(CheckUnlockDelegate onCheckUnlocked, SetActiveButtonDelegate onActiveButton,
                                         RectTransform* buttonRTF)
    : OnCheckUnlocked(std::move(onCheckUnlocked)), OnActiveButton(std::move(onActiveButton)), _buttonRTF(buttonRTF) {
    LOG.Begin();
    if (!OnCheckUnlocked) LOG.Error("onCheckUnlocked");
    if (!OnActiveButton) LOG.Error("onActiveButton");
    if (!_buttonRTF) LOG.Error("buttonRTF");
}

Vector3 IngameButtonContext::ButtonWorldPosition() const {
    // Read from the rectangle on each call rather than stored, so the answer follows a button that
    // has moved since the context was built.
    return _buttonRTF ? _buttonRTF->Position() : Math::ZERO;
}

Vector2 IngameButtonContext::ButtonPivot() const {
    return _buttonRTF ? _buttonRTF->Pivot() : Vector2(0);
}

Vector3 IngameButtonContext::ButtonLocalScale() const {
    return _buttonRTF ? _buttonRTF->LocalScale() : Math::ZERO;
}

Vector2 IngameButtonContext::ButtonSizeDelta() const {
    return _buttonRTF ? _buttonRTF->Size() : Vector2(0);
}

}  // namespace Tarnwick
