#pragma once

#include <memory>

#include "engine/core/math.h"

union SDL_Event;

namespace Engine {

namespace Gl {
class Context;
}

/// The game's window. It shows the frames, and turns the mouse into a finger. However wide it is dragged, the screen
/// inside it stays upright, between black bars.
class Window {
public:
    /// Opens at the size of the `Screen`. Throws std::runtime_error, saying why, when it cannot.
    Window();

    /// Passes what has happened since the last call on to `Input` and `Screen`.
    void Poll();
    /// Shows the last frame drawn.
    void Present() const;

    bool WasClosed() const { return _wasClosed; }
    bool IsMinimized() const { return _isMinimized; }

private:
    void Handle(const SDL_Event& event);
    void FitScreen();
    Vector2 ToScreen(int windowX, int windowY) const;

    std::shared_ptr<Gl::Context> _context;
    float _widestAspect;
    int _barWidth = 0;
    float _pixelsPerPoint = 1.0f;
    bool _wasClosed = false;
    bool _isMinimized = false;
};

}  // namespace Engine
