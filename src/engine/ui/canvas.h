#pragma once

#include <memory>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/enum.h"
#include "engine/ui/ui_element.h"

namespace Engine {

class WorldCanvasDrawable;

enum class ECanvasMode { Overlay, World };
ENGINE_ENUM(ECanvasMode, Overlay, World)

/// The root of a piece of UI. While it is disabled nothing below it is drawn or hit, but everything runs on.
///
/// An overlay canvas covers the screen and is scaled so that `REFERENCE_SIZE` just fits; world positions below it are
/// pixels from the lower left. A world canvas stands in the scene and takes no hits. A canvas inside another keeps its
/// own rectangle, and is drawn in its place in the hierarchy unless it has an order.
class Canvas final : public UIElement {
public:
    static constexpr Vector2 REFERENCE_SIZE = Screen::REFERENCE_SIZE;

    Canvas();
    ~Canvas() override;

    /// Higher is drawn on top. Of overlay canvases with the same order, the one that woke last is on top.
    int SortingOrder() const { return _order.value_or(0); }
    /// Whether it is drawn by its own order rather than in its place in the canvas around it.
    bool HasSortingOrder() const { return _order.has_value(); }
    void SetSortingOrder(int order) { _order = order; }
    /// Pixels per unit on an overlay canvas; 1 in the world.
    float ScaleFactor() const;
    /// The outermost canvas around this one, or itself.
    const Canvas& Root() const;
    bool IsOverlayRoot() const { return _mode == ECanvasMode::Overlay && &Root() == this; }
    bool IsDepthTested() const { return _depthTest; }

    /// Fits an overlay root to the screen again if that changed or the canvas was moved.
    void KeepOnScreen();
    void PassDown(InheritedState& state, CanvasSurvey& survey) const override;
    void OnFieldsChanged() override { FitScreen(); }

private:
    void Awake() override;
    void OnEnable() override { RefreshWorldDrawable(); }
    void OnDisable() override { RefreshWorldDrawable(); }
    void OnParentChanged() override;
    void FitScreen();
    void RefreshWorldDrawable();

    ECanvasMode _mode = ECanvasMode::Overlay;
    std::optional<int> _order;
    bool _depthTest = true;
    bool _coversScreen = false;
    Vector2Int _fittedScreen{0};
    std::uint32_t _fittedPose = 0;
    std::unique_ptr<WorldCanvasDrawable> _worldDrawable;

    ENGINE_COMPONENT(Canvas, UIElement, _mode, _order, _depthTest)
};

}  // namespace Engine
