/*
 * Registers a canvas with the render world for its lifetime and batches it on demand.
 */
#include "engine/ui/drawing/world_canvas_drawable.h"

#include "engine/core/global.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"

namespace Engine {

WorldCanvasDrawable::WorldCanvasDrawable(const Canvas& canvas) : _canvas(&canvas) {
    Global<RenderWorld>().Add(*this);
}

WorldCanvasDrawable::~WorldCanvasDrawable() {
    Global<RenderWorld>().Remove(*this);
}

int WorldCanvasDrawable::DrawLayer() const {
    return _canvas->GetObject().Layer();
}

int WorldCanvasDrawable::DrawOrder() const {
    return _canvas->SortingOrder();
}

Bounds WorldCanvasDrawable::DrawBounds() const {
    // `Draw` only appends the finished triangles, so this call is what refreshes them; an
    // unchanged canvas keeps its batches.
    _batcher.Update({&_canvas, 1}, _canvas->IsDepthTested());
    return _batcher.GetBounds();
}

}  // namespace Engine
