#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/drawing/canvas_batcher.h"

namespace Engine {

/// Shows a world canvas to the cameras for as long as it exists.
class WorldCanvasDrawable final : public IWorldDrawable {
public:
    explicit WorldCanvasDrawable(const Canvas& canvas);
    ~WorldCanvasDrawable() override;
    WorldCanvasDrawable(const WorldCanvasDrawable&) = delete;
    WorldCanvasDrawable& operator=(const WorldCanvasDrawable&) = delete;

    int DrawLayer() const override;
    int DrawOrder() const override;
    /// Brings the triangles up to date, since a camera asks for this before it draws.
    Bounds DrawBounds() const override;
    void Draw(const CameraView&, DrawList& list) override { list.Append(_batcher.Triangles()); }

private:
    const Canvas* _canvas;
    mutable CanvasBatcher _batcher{false};
};

}  // namespace Engine
