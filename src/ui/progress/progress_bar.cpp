/*
 * Draws a fraction either as an image's fill amount or through a mask that changes size. The
 * setters of the base store their value and end in Refresh, which reaches the drawing code of the
 * derived bar through OnRefresh. That code reads only the stored state, so Refresh can be repeated
 * at any time.
 */
#include "ui/progress/progress_bar.h"

#include <array>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "foundation/scene/transform_extensions.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(ProgressBarBase)
ENGINE_REGISTER(ProgressBar_Filled)
ENGINE_REGISTER(ProgressBar_Masked)

namespace {

/// How a masked bar hangs on the side that it grows from.
struct FillSide {
    AnchorType anchor;
    PivotType pivot;
    // Index into a size vector: 0 is the width, 1 the height.
    int axis;
};

/// By `FillPivotType`.
constexpr std::array<FillSide, 4> PivotDict{{
    {AnchorType::LeftMiddle, PivotType::LeftMiddle, 0},
    {AnchorType::RightMiddle, PivotType::RightMiddle, 0},
    {AnchorType::CenterTop, PivotType::CenterTop, 1},
    {AnchorType::CenterBottom, PivotType::CenterBottom, 1},
}};

// With anchor and pivot on the same side and no offset, the rectangle stays fixed to that side,
// and a new size moves only the opposite edge.
void Hang(RectTransform& rect, const FillSide& side, Vector2 size) {
    TransformExtensions::SetAnchor(rect, side.anchor);
    TransformExtensions::SetPivot(rect, side.pivot);
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta(size);
}

}  // namespace

void ProgressBarBase::SetProgress(float progress) {
    _progress = Math::Clamp01(progress);
    Refresh();
}

const Asset<Sprite>& ProgressBarBase::GetSprite() const {
    return IMG_Image->GetSprite();
}

void ProgressBarBase::SetSprite(const Asset<Sprite>& sprite) {
    IMG_Image->SetSprite(sprite);
    Refresh();
}

Color ProgressBarBase::GetColor() const {
    return IMG_Image->GetColor();
}

void ProgressBarBase::SetColor(Color color) {
    IMG_Image->SetColor(color);
    Refresh();
}

void ProgressBar_Filled::OnRefresh() {
    IMG_Image->SetFillAmount(CalculateFillAmount());
}

void ProgressBar_Masked::OnRefresh() {
    // Unknown is -1, which becomes a huge unsigned number here, so the single upper bound below
    // rejects it too and the bar is left as it was.
    const auto index = static_cast<std::size_t>(_pivot);
    if (index >= PivotDict.size()) return;
    const FillSide& side = PivotDict[index];
    const Vector2 fullSize = RTF_Self->Size();
    Vector2 maskSize = fullSize;
    // Only the axis of growth shrinks. A bar of 200 by 20 at 0.25 that grows from the left gets a
    // mask of 50 by 20.
    maskSize[side.axis] *= CalculateFillAmount();
    Hang(*RTF_Mask, side, maskSize);
    // The image keeps the full size and hangs on the same side as the mask, so the picture is cut
    // off instead of squeezed.
    Hang(*RTF_Image, side, fullSize);
}

}  // namespace Tarnwick
