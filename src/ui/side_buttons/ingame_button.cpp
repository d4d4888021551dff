/*
 * Shows a copied icon for one button instance and hands presses to a callback. `Init` binds the
 * instance and may be repeated for another; `Refresh` depends on it, and only logs while nothing
 * is bound.
 */
#include "ui/side_buttons/ingame_button.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "ui/side_buttons/rect_transform_helper.h"

namespace Tarnwick {

ENGINE_REGISTER(IngameButton)

namespace {

constexpr Quillane::LogClassPrinter LOG("IngameButton", "#ff0000");

}  // namespace

void IngameButton::Init(IIngameButtonInst* iInst, IngameButtonAction onPress) {
    if (!iInst) return LOG.Error("iInst is null");
    _iInst = iInst;
    _onPress = std::move(onPress);
    // The former copy goes first, so that a repeated `Init` does not stack icons under the root.
    Quillane::ObjectUtil::SafeDestroy(_icon);
    _icon = RectTransformHelper::CopyAtSize(iInst->IconOrigin(), *_iconRoot, _rectTransform->Size());
}

void IngameButton::Refresh() {
    if (!_iInst) return LOG.Error("iInst is null");
    GetObject().SetActive(_iInst->IsPlayedCinematic());
}

void IngameButton::Awake() {
    _button->OnClick.Add(this, &IngameButton::OnPress);
}

void IngameButton::OnPress() {
    if (_onPress) _onPress(_iInst);
}

}  // namespace Tarnwick
