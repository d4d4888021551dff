#pragma once

#include <vector>

#include "engine/ui/gradient.h"

namespace Engine {

/// Rays of light fanning out from the middle of the rectangle, as wedges whose colour follows `stops` from the middle
/// (0) to the rim (1), tinted by the graphic's colour; turn its object to turn them.
///
/// Only the wedges are drawn, and no texture is read, so that even a fan as large as the screen costs little on a
/// rasteriser that runs on the processor.
class Rays : public Graphic {
private:
    void BuildMesh(UIMesh& mesh) override;

    int _count = 12;
    float _sweep = 15;  ///< Degrees of each wedge.
    /// How far beyond its edges a wedge fades out, as a share of the radius.
    float _softness = 0.008f;
    std::vector<Gradient::Stop> _stops;

    ENGINE_COMPONENT(Rays, Graphic, _count, _sweep, _softness, _stops)
};

}  // namespace Engine
