/*
 * Ties the overlay canvases to the frame: pointer input at its start, drawing at its end, and hit
 * tests on request. Hit tests, surveys and drawing all go through `PrepareRoots`, so each works on
 * fitted canvases and a rebuilt layout. A destroyed canvas leaves a null entry that is removed
 * only when a frame begins, which is why the loops elsewhere test for null.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/render/debug_labels.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_mesh.h"

namespace Engine {
namespace {

void DrawDebugLabels(DrawList& list) {
    for (const DebugLabel& label : DebugLabels::Collect()) {
        Rect box = label.area;
        // Flips the area from top-down to bottom-up: on a screen 1080 high, y 100 with height 30
        // becomes 950.
        box.y = static_cast<float>(Screen::Height()) - box.y - box.height;
        const TextLayout layout = TextLayout::Arrange(ParseRichText(label.text, label.fontSize), Font::Default(), {});
        UIMesh mesh;
        BuildTextMesh(mesh, layout, Font::Default(), {box, EAlignment::TopLeft, label.color, {.shadow = 0}});
        list.AddQuads(mesh.state, mesh.corners);
    }
}

}  // namespace

UISystem::UISystem() : System(ESystemOrder::UI) {
    Global<RenderWorld>().Add(*this);
}

// Undoes the registration made in the constructor, so that the render world keeps no reference to
// a system that is gone.
UISystem::~UISystem() {
    Global<RenderWorld>().Remove(*this);
}

void UISystem::Add(Canvas& canvas) {
    _canvases.emplace_back(&canvas);
}

SceneObject* UISystem::HitTest(Vector2 pixel) {
    _hitSurvey.Take(PrepareRoots(), CanvasSurvey::EPurpose::Hits);
    const UIElement* element = _hitSurvey.FindAt(pixel);
    return element ? &element->GetObject() : nullptr;
}

void UISystem::SurveyDrawn(CanvasSurvey& survey) {
    survey.Take(PrepareRoots(), CanvasSurvey::EPurpose::Drawing);
}

void UISystem::BeginFrame() {
    // Clearing out null entries first lets the next loop use every canvas without a test.
    std::erase(_canvases, nullptr);
    for (Canvas* canvas : _canvases) canvas->KeepOnScreen();
    _dispatcher.Dispatch();
}

void UISystem::BeforeDraw() {
    const RenderWorld& world = Global<RenderWorld>();
    if (world.DrawsEveryFrame() && world.Frame()) PrepareAhead();
}

bool UISystem::PrepareAhead() {
    const bool hasLetter = _nextLetter <= Font::LAST_PLAIN_LETTER;
    if (hasLetter) Font::Default().GetGlyph(_nextLetter++);
    // `PackAhead` stands on the left so that it runs even when a letter was painted; the other way
    // round, `||` would skip it.
    return Global<SpriteAtlas>().PackAhead() || hasLetter;
}

void UISystem::DrawOverlay(DrawList& list) {
    if (_batcher.Update(PrepareRoots(), false)) ++_rebuildCount;
    list.Append(_batcher.Triangles());
    // Appended after the canvases' triangles, which puts the labels on top.
    DrawDebugLabels(list);
}

void UISystem::Pause(bool isPaused) {
    // Only the start of a pause has work to do; on return, drawing builds again what was released.
    if (!isPaused) return;
    _batcher.Release();
    for (Canvas* canvas : _canvases) {
        if (!canvas || !canvas->IsOverlayRoot()) continue;
        for (Graphic* graphic : canvas->GetObject().GetComponentsInChildren<Graphic>(true)) graphic->ReleaseMesh();
    }
}

// Unlike `PrepareRoots`, this neither fits canvases nor rebuilds layouts, so rectangles read
// through its result may be stale.
std::vector<const Canvas*> UISystem::ActiveRoots() const {
    std::vector<const Canvas*> roots;
    for (const Canvas* canvas : _canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsOverlayRoot()) roots.push_back(canvas);
    }
    return roots;
}

std::vector<const Canvas*> UISystem::PrepareRoots() {
    std::vector<const Canvas*> roots;
    for (Canvas* canvas : _canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsOverlayRoot()) continue;
        canvas->KeepOnScreen();
        roots.push_back(canvas);
    }
    // Comes after the loop so that one rebuild covers whatever fitting the canvases has made
    // stale.
    Layout::RebuildStale();
    return roots;
}

}  // namespace Engine
