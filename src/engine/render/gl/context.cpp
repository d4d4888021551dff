#include "engine/render/gl/context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/gl/raster_threads.h"

namespace Engine::Gl {
namespace {

/// Rasterisers that run on the processor.
constexpr std::string_view SOFTWARE_RENDERERS[] = {"llvmpipe", "softpipe", "SwiftShader", "swrast"};

struct CurrentContext {
    std::shared_ptr<Context> context;
};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Graphics drivers do not free their memory when they are unloaded, so each context after the first would leak some,
/// and a leak checker would blame the game. This keeps all that is loaded now until the process ends.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Context::Video::Video(bool onScreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (onScreen) {
        // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display (--headless runs without one)");
}

Context::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Context::Context(const std::string& title, int width, int height)
    : _video(true), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext), _isOnScreen(true) {
    Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, static_cast<long>(width) * height);
}

Context::Context()
    : _video(false), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext), _isOnScreen(false) {
    // Its window is only a placeholder: what it draws is the screen, in pictures of the screen's size.
    Open("", 1, 1, SDL_WINDOW_HIDDEN, static_cast<long>(Screen::Width()) * Screen::Height());
}

const std::shared_ptr<Context>& Context::Current() {
    std::shared_ptr<Context>& context = Global<CurrentContext>().context;
    if (!context) context = std::make_shared<Context>();
    if (!context->_context) context->OpenContext();
    return context;
}

void Context::LoseCurrent() {
    if (const std::shared_ptr<Context>& context = Global<CurrentContext>().context) {
        context->_generation.reset();
        context->_context.reset();
    }
}

bool Context::IsSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return std::ranges::any_of(
        SOFTWARE_RENDERERS, [&](std::string_view software) { return name.find(software) != std::string_view::npos; });
}

void Context::Install(std::shared_ptr<Context> context) {
    Global<CurrentContext>().context = std::move(context);
}

void Context::Open(const std::string& title, int width, int height, unsigned windowFlags, long pixels) {
    // The driver reads it as it loads, which SDL has it do while it makes the window.
    const std::optional<int> rasterThreads = RasterThreads::Limit(pixels);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames are drawn off screen and copied to the window.

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | windowFlags));
    if (!_window) Fail("cannot open a window");
    OpenContext();
    KeepLibrariesLoaded();
    if (_isOnScreen && IsSoftware()) {
        Log::Info(fmt::format("Drawing on the processor with {}, {} raster threads",
                              reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                              rasterThreads ? std::to_string(*rasterThreads) : "the driver's own count of"));
    }
}

void Context::OpenContext() {
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    if (_isOnScreen) SDL_GL_SetSwapInterval(1);
    _generation = std::make_shared<int>();
}

}  // namespace Engine::Gl
