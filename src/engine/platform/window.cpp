/*
 * Joins the SDL window to the engine: events go in through `Poll`, finished frames go out through
 * `Present`. `FitScreen` works out the width of the black bars and the scale from window points to
 * pixels, and both directions rely on them: `Present` to place the frame, `ToScreen` to place the
 * mouse. They are worked out anew whenever the window's size changes.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/render_world.h"

namespace Engine {
namespace {

constexpr float PHONE_ASPECT = 9.0f / 16.0f;

}  // namespace

// The widest allowed shape is 9:16 or the shape asked for at launch, whichever is wider, so a
// screen launched in landscape is not squeezed between bars. It is taken before `FitScreen`
// changes the size of the `Screen`.
Window::Window()
    : _context(std::make_shared<Gl::Context>(Application::Name(), Screen::Width(), Screen::Height())),
      _widestAspect(
          std::max(PHONE_ASPECT, static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()))) {
    Gl::Context::Install(_context);
    SDL_StopTextInput();
    Global<RenderWorld>().DrawEveryFrame();
    FitScreen();
}

void Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::Present() const {
    const Gl::Framebuffer* frame = Global<RenderWorld>().Frame();
    if (!frame || _isMinimized) return;
    frame->CopyToWindow(_barWidth);
    SDL_GL_SwapWindow(_context->NativeWindow());
}

void Window::Handle(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: _wasClosed = true; break;
        case SDL_MOUSEMOTION: Input::Queue({Kind::Move, ToScreen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL: Input::QueueWheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_RIGHT) Input::QueueThreeFingers(isDown);
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input::Queue({isDown ? Kind::Down : Kind::Up, ToScreen(event.button.x, event.button.y)});
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // The state is read from the window's flags at every window event, so no single kind
            // of event has to be relied on for it.
            _isMinimized = (SDL_GetWindowFlags(_context->NativeWindow()) & SDL_WINDOW_MINIMIZED) != 0;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
            break;
        default: break;
    }
}

void Window::FitScreen() {
    Vector2Int pixels(0);
    Vector2Int points(0);
    SDL_GL_GetDrawableSize(_context->NativeWindow(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_context->NativeWindow(), &points.x, &points.y);
    // Without a size the last good values stay; going on would divide by zero or give the screen
    // no area.
    if (pixels.x <= 0 || pixels.y <= 0 || points.x <= 0) return;

    _pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(points.x);
    // With a widest aspect of 9:16, a window of 1280x960 pixels allows a screen 540 wide; the
    // other 740 make two bars of 370. An odd pixel left by the halving goes to the screen, whose
    // width is what the two bars leave.
    _barWidth = std::max(pixels.x - Math::RoundToInt(static_cast<float>(pixels.y) * _widestAspect), 0) / 2;
    Screen::SetSize({pixels.x - 2 * _barWidth, pixels.y});
    Global<RenderWorld>().DrawForWindow(_barWidth);
}

Vector2 Window::ToScreen(int windowX, int windowY) const {
    // SDL gives the mouse in window points from the top left. In the 1280x960 example at one pixel
    // per point, (370, 0) becomes (0, 960). Over the left bar x is negative.
    const Vector2 fromTopLeft = Vector2(windowX, windowY) * _pixelsPerPoint;
    return {fromTopLeft.x - static_cast<float>(_barWidth), static_cast<float>(Screen::Height()) - fromTopLeft.y};
}

}  // namespace Engine
