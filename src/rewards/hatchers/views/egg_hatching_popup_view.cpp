#include "rewards/hatchers/views/egg_hatching_popup_view.h"

#include "data/kinds/egg_type.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/widgets/field_label.h"
#include "foundation/ui/widgets/modal_dim.h"
#include "rewards/hatchers/egg_hatching_skip_inst.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(EggHatchingPopupView_Base)
ENGINE_REGISTER(EggHatchingPopupView)

void EggHatchingPopupView::Init(std::span<const std::unique_ptr<EggHatchingSkipInst>> options,
                                const EggHatchingSkipBtnView::SkipHandler& onSkip, std::function<void()> onShowProbs) {
    _onShowProbs = std::move(onShowProbs);
    for (std::size_t i = 0; i < _skipBtnViews.size(); ++i) {
        EggHatchingSkipBtnView* button = _skipBtnViews[i];
        if (!button) continue;
        button->GetObject().SetActive(i < options.size());
        if (i >= options.size()) break;
        button->Init(*options[i], onSkip);
    }
    Hide();
}

void EggHatchingPopupView::Show(int eggType, Transform& hatcher) {
    Hide();
    _followed = &hatcher;
    TMP_Egg->SetText(Text::Format("{0} Egg", static_cast<EEggType>(eggType)));
    GetObject().SetActive(true);
}

void EggHatchingPopupView::Hide() {
    GetObject().SetActive(false);
    _followed = nullptr;
}

void EggHatchingPopupView::OnButtonEvent(Button& button) {
    if (&button != BTN_ShowProbs) return;
    _onShowProbs();
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

void EggHatchingPopupView::LateUpdate() {
    // It speaks of the field, so it waits out of sight, and out of reach, while a card or a popup dims the screen: the
    // card of a feature unlocked on the way in, say.
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(!Quillane::ModalDim::IsAnyUp());
    for (EggHatchingSkipBtnView* button : _skipBtnViews) {
        if (button) button->Refresh();
    }
    const Camera* camera = Camera::Main();
    if (!_followed || !camera) return;
    const Vector3 point = camera->WorldToScreenPoint(_followed->Position() + Math::UP * Y_OFFSET);
    const Vector3 hatcher = camera->WorldToScreenPoint(_followed->Position());
    RTF_Panel->SetPosition({point.x, point.y, 0.0f});
    // Where the hatcher stands high on the screen, the panel comes down out of the HUD's way, at most until it stands
    // on the hatcher's middle.
    const float step = Screen::Height() / 96.0f;
    const float lowest = hatcher.y - PanelBox().height / 2;
    for (float y = point.y; y > lowest && Quillane::FieldLabelCover::IsAnyOver(PanelBox()); y -= step) {
        RTF_Panel->SetPosition({point.x, y - step, 0.0f});
    }
}

Rect EggHatchingPopupView::PanelBox() const {
    const auto corners = RTF_Panel->WorldCorners();
    Vector2 low(corners[0]), high(corners[0]);
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::FromCorners(low, high);
}

}  // namespace Tarnwick
