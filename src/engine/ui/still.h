#pragma once

#include <memory>

#include "engine/ui/drawing/canvas_batcher.h"
#include "engine/ui/graphic.h"

namespace Engine {

class StillPicture;

/// Shows what its descendants draw as one picture of the screen's own pixels, drawn again only when something below
/// it changes or the graphics card has let the picture go. Read texel for texel, the picture looks the same as the
/// layers it holds; but on a rasteriser that runs on the processor one plain read a pixel costs a fraction of the
/// filtered reads of every layer under it. For layers that keep still while others move between them: a landscape in
/// front of a turning fan of rays, a title over a bobbing figure.
///
/// A tint, mask or fade from above applies to the picture as a whole. Only on an overlay, whose units are pixels, is
/// anything kept; elsewhere the descendants are drawn as usual.
class Still final : public Graphic {
public:
    Still();
    ~Still() override;

    /// For the survey of what is drawn, which leaves the descendants out when this is true: brings what they show up
    /// to date, and marks the picture for drawing again if that changed.
    bool Refresh();
    /// How often the picture has been drawn.
    int DrawCount() const { return _drawCount; }

private:
    void BuildMesh(UIMesh& mesh) override;

    CanvasBatcher _below{true};
    std::shared_ptr<StillPicture> _picture;
    int _drawCount = 0;

    ENGINE_COMPONENT(Still, Graphic)
};

}  // namespace Engine
