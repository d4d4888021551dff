#include "ui/texts/require_level_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "foundation/ui/widgets/field_label.h"
#include "ui/motion.h"
#include "ui/texts/kept_clear.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(RequireLevelText)

void RequireLevelText::Show(WorldPin pin, int requireLevel) {
    _timer = 0;
    if (_coShow.IsRunning()) return;
    TMP_requireLevelText->SetText(Text::Format("Level {0} Required!", requireLevel));
    _pin = std::move(pin);
    Place();
    _coShow = StartRoutine(Co_Show());
}

void RequireLevelText::Update() {
    if (_coShow.IsRunning()) Place();
}

void RequireLevelText::Place() {
    _pin.Place(*RTF_Root);
    // A gate is met at its end as often as at its middle: the sign stands whole within the screen's safe area, however
    // near its edge the spot is. Its box is taken at its full size, so that it does not slide while it grows.
    const Vector3 pivot = RTF_Root->Position();
    const float scale = std::max(RTF_Root->LocalScale().x, 0.01f);
    // The lock stands out of the pill a little, and is read with it.
    Vector2 low(pivot), high(pivot);
    const auto take = [&](const RectTransform& rect) {
        for (const Vector3& corner : rect.WorldCorners()) {
            const Vector2 full = Vector2(pivot) + (Vector2(corner) - Vector2(pivot)) / scale;
            low = glm::min(low, full);
            high = glm::max(high, full);
        }
    };
    take(*RTF_Root);
    for (const Transform* child : RTF_Root->Children()) {
        if (const auto* part = dynamic_cast<const RectTransform*>(child); part && part->GetObject().IsActiveSelf())
            take(*part);
    }
    const Rect safe = Screen::SafeArea();
    const float margin = _screenMargin * Screen::LayoutScale();
    const auto shift = [&](float lowest, float highest, float from, float to) {
        if (to - from > highest - lowest) return (lowest + highest - from - to) / 2;
        return std::max(lowest - from, 0.0f) + std::min(highest - to, 0.0f);
    };
    Vector2 by(shift(safe.x + margin, safe.Max().x - margin, low.x, high.x),
               shift(safe.y + margin, safe.Max().y - margin, low.y, high.y));
    // It is read as its gate's while it stands over its spot: moved no further than half its width across, nor than its
    // height up or down. Where it cannot stand whole there, it stays where the pin put it, and the field's labels hide
    // it; it never floats loose.
    const Vector2 size = high - low;
    const auto isOverItsSpot = [&](Vector2 move) {
        return std::abs(move.x) <= size.x / 2 && std::abs(move.y) <= size.y;
    };
    if (!isOverItsSpot(by)) by = Vector2(0);
    // Where a piece of the HUD or a pointer stands over it there, or what rides over the field, which it would wait
    // under, it moves on past that, if there is room near its spot.
    const Rect inside(safe.x + margin, safe.y + margin, safe.width - 2 * margin, safe.height - 2 * margin);
    if (const auto clear =
            Quillane::FieldLabelCover::ShiftClear(Rect::FromCorners(low + by, high + by), inside, KeptClear::Riders());
        clear && isOverItsSpot(by + *clear))
        by += *clear;
    _spot = Vector2(pivot);
    if (by != Vector2(0)) RTF_Root->SetPosition(pivot + Vector3(by, 0));
}

Routine RequireLevelText::Co_Show() {
    const Vector3 smallest(_disappearScale);
    co_await Motion::Co_Scale(RTF_Root, smallest, Math::ONE, _appearTime, _appearAnimCurve);
    for (; _timer < MAX_SHOWING_TIME; _timer += Time::Delta()) co_await NextFrame();
    co_await Motion::Co_Scale(RTF_Root, Math::ONE, smallest, _disapperTime, _disappearAnimCurve);
    RTF_Root->SetLocalScale(Math::ONE);
    GetObject().SetActive(false);
}

}  // namespace Tarnwick
