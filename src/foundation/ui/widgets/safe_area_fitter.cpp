/*
 * Turns the safe area into fractions of the screen each frame and, when they change, sets the
 * rectangle's anchors from them, one axis at a time.
 */
#include "foundation/ui/widgets/safe_area_fitter.h"

#include "engine/engine.h"

namespace Quillane {

ENGINE_REGISTER(SafeAreaFitter)

void SafeAreaFitter::LateUpdate() {
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    const Engine::Vector2 screen = Engine::Screen::Size();
    const Engine::Vector2 ratioMin = safeArea.Min() / screen;
    const Engine::Vector2 ratioMax = safeArea.Max() / screen;
    // Empty before the first fit, so the first frame counts as a change.
    if (const Engine::Vector4 ratios(ratioMin, ratioMax); std::exchange(_fittedRatios, ratios) == ratios) {
        return;
    }
    if (auto* rect = GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 across = Span(AreaType::Left, AreaType::Right, ratioMin.x, ratioMax.x);
        const Engine::Vector2 upward = Span(AreaType::Bottom, AreaType::Top, ratioMin.y, ratioMax.y);
        rect->SetAnchors({across[0], upward[0]}, {across[1], upward[1]});
    }
}

Engine::Vector2 SafeAreaFitter::Span(AreaType lowEdge, AreaType highEdge, float min, float max) const {
    const bool hasLow = (static_cast<int>(_type) & static_cast<int>(lowEdge)) != 0;
    const bool hasHigh = (static_cast<int>(_type) & static_cast<int>(highEdge)) != 0;
    // A strip needs exactly one counted edge on the axis: with min 0.05, Left gives 0 to 0.05.
    // With both or neither, the axis is spanned as for the inside.
    if (_isOuter && hasLow != hasHigh) {
        return hasLow ? Engine::Vector2(0.0f, min) : Engine::Vector2(max, 1.0f);
    }
    return {hasLow ? min : 0.0f, hasHigh ? max : 1.0f};
}

}  // namespace Quillane
