/*
 * Stores a clamped fraction and draws it in one of two ways. The base keeps the value and passes
 * sprite and colour on to the image; each derived bar calls the base first and then turns
 * ShownShare into a fill amount or a mask padding.
 */
#include "ui/progress/legacy_progress_bar.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"

namespace Tarnwick::Legacy {

using namespace Engine;

ENGINE_REGISTER_AS(ProgressBarBase, "LegacyProgressBarBase")
ENGINE_REGISTER(ProgressBar)
ENGINE_REGISTER(ProgressBar_Mask)

void ProgressBarBase::SetProgress(float percent) {
    _percent = Math::Clamp01(percent);
}

const Asset<Sprite>& ProgressBarBase::Bar() const {
    return _imgBar->GetSprite();
}

void ProgressBarBase::SetBar(const Asset<Sprite>& sprite) {
    _imgBar->SetSprite(sprite);
}

Color ProgressBarBase::BarColor() const {
    return _imgBar->GetColor();
}

void ProgressBarBase::SetBarColor(Color color) {
    _imgBar->SetColor(color);
}

void ProgressBar::SetProgress(float percent) {
    // Has to come first, because ShownShare reads the value that this call stores.
    ProgressBarBase::SetProgress(percent);
    _imgBar->SetFillAmount(ShownShare());
}

void ProgressBar_Mask::SetProgress(float percent) {
    ProgressBarBase::SetProgress(percent);
    // The padding covers what is not shown. A bar 200 wide at 0.25 hides 150; growing from the
    // left, it gets 150 of padding on the right and leaves 50 visible. A reversed bar hides 50
    // instead.
    const Vector2 hidden = _rtfSelf->Size() * (1 - ShownShare());
    Insets padding;
    switch (_pivotType) {
        case PivotType::Left: padding.right = hidden.x; break;
        case PivotType::Right: padding.left = hidden.x; break;
        case PivotType::Top: padding.bottom = hidden.y; break;
        case PivotType::Bottom: padding.top = hidden.y; break;
        // A side without a case is logged, and the mask then receives the default padding.
        default:
            Log::Error(Text::Format("[GaugeBarView - SetGauge] {0}에 대한 처리가 구현되어 있지 않습니다.", _pivotType));
    }
    _rectMask2D->SetPadding(padding);
}

}  // namespace Tarnwick::Legacy
