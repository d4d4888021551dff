#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine::Gl {

/// A window and the OpenGL ES 3 context that draws into it. Objects on the graphics card keep a weak pointer to it,
/// since they go down with it.
class Context {
public:
    /// Opens a window. Throws std::runtime_error, saying why, when there is no display or no OpenGL ES 3.
    Context(const std::string& title, int width, int height);
    /// Opens nothing that can be seen, and needs no display.
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The context of this run. Unless Install has given one, the first call makes one without a window.
    static const std::shared_ptr<Context>& Current();
    static void Install(std::shared_ptr<Context> context);

    SDL_Window* NativeWindow() const { return _window.get(); }

    /// Whether the current context rasterises on the processor, which pays for every pixel, sample and texel read.
    static bool IsSoftware();

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(bool onScreen);
        ~Video();
    };

    void Open(const std::string& title, int width, int height, unsigned windowFlags);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Engine::Gl
