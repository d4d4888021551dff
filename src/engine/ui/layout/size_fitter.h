#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Gives its rectangle the preferred size of the layout group on the same object, or else of the graphic.
class SizeFitter final : public Layout {
public:
    bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? _width : _height); }

private:
    void Fit(int axis) override;

    bool _width = false;
    bool _height = false;
    Vector2 _min{0};

    ENGINE_COMPONENT(SizeFitter, Layout, _width, _height, _min)
};

}  // namespace Engine
