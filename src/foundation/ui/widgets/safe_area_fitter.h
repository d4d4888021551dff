#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Quillane {

/// Anchors its rectangle inside the device's safe area, edge by edge, or on the strip outside it.
class SafeAreaFitter : public Engine::Component {
public:
    /// The edges that count. Flags: other combinations are written as their number.
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

private:
    void LateUpdate() override;
    /// The anchors along one axis, whose safe stretch runs from `min` to `max`.
    Engine::Vector2 Span(AreaType lowEdge, AreaType highEdge, float min, float max) const;

    bool _isOuter = false;
    AreaType _type = AreaType::Vertical;
    /// The safe area last fitted to, in fractions of the screen. Until it changes, the anchors are left alone.
    std::optional<Engine::Vector4> _fittedRatios;

    ENGINE_COMPONENT(SafeAreaFitter, Engine::Component, _isOuter, _type)
};

ENGINE_ENUM(SafeAreaFitter::AreaType, None, Top, Bottom, Vertical, Left, Right, Horizontal)

}  // namespace Quillane
