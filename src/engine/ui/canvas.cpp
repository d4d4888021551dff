/*
 * Fits an overlay root to the screen, passes visibility and drawing order down to what lies below,
 * and owns the drawable of a world root. FitScreen runs on waking and after field or parent
 * changes, and records the screen size and pose version it left behind; KeepOnScreen compares
 * these to decide whether to fit again.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"
#include "engine/ui/drawing/canvas_survey.h"
#include "engine/ui/drawing/world_canvas_drawable.h"
#include "engine/ui/ui_system.h"

namespace Engine {

ENGINE_REGISTER(Canvas)

Canvas::Canvas() = default;
// Defined here because deleting the drawable needs its complete type, which the header only
// declares.
Canvas::~Canvas() = default;

float Canvas::ScaleFactor() const {
    if (Root()._mode == ECanvasMode::World) return 1;
    return Screen::LayoutScale();
}

const Canvas& Canvas::Root() const {
    const SceneObject* parent = GetObject().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::KeepOnScreen() {
    if (_coversScreen && (_fittedScreen != Screen::Size() || _fittedPose != GetTransform().WorldVersion())) FitScreen();
}

void Canvas::FitScreen() {
    constexpr float SMALLEST_SCALE = 1e-4f;
    if (GetObject().IsTemplate() || !IsOverlayRoot()) return;
    RectTransform& rect = GetRectTransform();
    const Vector3 parentScale = rect.Parent() ? rect.Parent()->WorldScale() : Math::ONE;
    const Vector2 screen = Screen::Size();
    const float scale = ScaleFactor();
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    // Size is in units and the scale turns it back into pixels: 1800 pixels at scale 1.5 are 1200
    // units.
    rect.SetSizeDelta(screen / scale);
    // Cancels the parent's scale, so that a parent at 0.5 and a scale of 2 give a local 4. The
    // lower bound prevents division by 0.
    rect.SetLocalScale(scale / glm::max(parentScale, Vector3(SMALLEST_SCALE)));
    rect.SetRotation(Math::IDENTITY);
    rect.SetPosition(Vector3(screen / 2.0f, 0));
    _coversScreen = true;
    _fittedScreen = Screen::Size();
    // Must be read after the setters above, which change the version; an earlier value would make
    // KeepOnScreen fit again needlessly.
    _fittedPose = rect.WorldVersion();
}

void Canvas::PassDown(InheritedState& state, CanvasSurvey&) const {
    state.isShown = IsEnabled();
    // Without an order of its own, the canvas keeps the order and clipping of its surroundings;
    // with one, it also escapes their clipping.
    if (!_order) return;
    state.order = *_order;
    state.clip = ClipBox::NONE;
}

void Canvas::Awake() {
    if (_mode == ECanvasMode::Overlay) Global<UISystem>().Add(*this);
    FitScreen();
}

void Canvas::OnParentChanged() {
    if (_coversScreen && !IsOverlayRoot()) {
        // Made alone and then put into another canvas: it goes on covering what it is in.
        _coversScreen = false;
        RectTransform& rect = GetRectTransform();
        rect.SetLocalScale(Math::ONE);
        rect.SetAnchors(Vector2(0), Vector2(1));
        rect.SetOffsets(Vector2(0), Vector2(0));
    }
    FitScreen();
    RefreshWorldDrawable();
}

void Canvas::RefreshWorldDrawable() {
    // A nested world canvas gets no drawable of its own, and one that is disabled or nested later
    // loses it here.
    if (_mode != ECanvasMode::World || !IsActiveAndEnabled() || &Root() != this) {
        _worldDrawable.reset();
    } else if (!_worldDrawable) {
        _worldDrawable = std::make_unique<WorldCanvasDrawable>(*this);
    }
}

}  // namespace Engine
