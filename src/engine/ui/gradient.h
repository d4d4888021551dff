#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace Engine {

/// Colours that blend into each other from the top of the rectangle to its bottom, tinted by the graphic's colour.
///
/// It costs a plain colour's pixels, where a picture of the same would be read texel by texel; so a gradient over
/// the whole screen is better drawn this way on a rasteriser that runs on the processor.
class Gradient : public Graphic {
public:
    /// A colour at a point between the top (0) and the bottom (1). Above the first stop and below the last, their
    /// colours go on.
    struct Stop {
        float _at = 0;
        Color _color;

        bool operator==(const Stop&) const = default;
        ENGINE_FIELDS(Stop, _at, _color)
    };

    const std::vector<Stop>& Stops() const { return _stops; }
    void SetStops(std::vector<Stop> stops) { Change(_stops, stops); }
    /// Whether every pixel of its rectangle is opaque.
    bool IsOpaque() const;

private:
    void BuildMesh(UIMesh& mesh) override;

    std::vector<Stop> _stops;

    ENGINE_COMPONENT(Gradient, Graphic, _stops)
};

}  // namespace Engine
