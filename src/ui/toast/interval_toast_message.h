#pragma once

#include <functional>
#include <string_view>

namespace Tarnwick {

/// Paces notices that would otherwise repeat at every step.
class IntervalToastMessage {
public:
    static constexpr float INTERVAL_TIME = 3;
    static constexpr float SHOWING_DURATION = 2;

    /// A notice that comes too soon after the last, or after the game's start, is dropped without its callback, as is
    /// one that comes while a popup darkens the field or while a notice of a screen is up. It is drawn under popups,
    /// cards and presentations, over the HUD.
    static void Show(std::string_view message, std::function<void()> doneCallback = {});
    /// While false, every notice is dropped.
    static void SetVisibility(bool isVisible);
};

}  // namespace Tarnwick
