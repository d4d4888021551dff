#pragma once

#include <functional>
#include <string_view>

namespace Tarnwick {

/// One short notice in the middle of the screen. A new one replaces it, and the old one's callback never comes.
class IngameToastMessage {
public:
    /// Makes the view, which then lives across scenes; `Show` does this itself.
    static void Init();
    /// An empty message does nothing.
    static void Show(std::string_view message, float showingDuration = 2, std::function<void()> doneCallback = {});
    static void HideImmediately();
};

}  // namespace Tarnwick
