#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

/// A line of developer's text over everything else. It starts at the top left of its rectangle and may overflow it.
struct DebugLabel {
    Rect area;  ///< In pixels from the top left of the screen.
    std::string text;
    Color color;
    float fontSize = 14.0f;
};

/// Labels that are asked for afresh whenever a frame is drawn.
class DebugLabels {
public:
    /// Its handlers append the labels that they want shown.
    static Event<std::vector<DebugLabel>&>& OnCollect();
    /// The labels of this frame, in drawing order.
    static std::vector<DebugLabel> Collect();
};

}  // namespace Engine
