#pragma once

#include <functional>
#include <string_view>

namespace Tarnwick {

/// Where a notice is drawn among the screens.
enum class ToastLayer {
    /// Over every screen: the answer to something the player did there.
    Screen,
    /// Just over the HUD, so that popups, cards and presentations cover it: what the field says of itself.
    Field,
};

/// One short notice in the middle of the screen. A new one replaces it, and the old one's callback never comes.
class IngameToastMessage {
public:
    /// Makes the view, which then lives across scenes; `Show` does this itself.
    static void Init();
    /// An empty message does nothing, and a notice of the field gives way to one over the screens that is still up.
    /// Whether the notice is shown.
    static bool Show(std::string_view message, float showingDuration = 2, std::function<void()> doneCallback = {},
                     ToastLayer layer = ToastLayer::Screen);
    static void HideImmediately();
    /// Hides the notice at once if it is this message, while it is up; another notice is left alone.
    static void HideIfShowing(std::string_view message);
};

}  // namespace Tarnwick
