/*
 * Parses the command line, limits the raster threads, then builds the main loop, loads scene 0 and
 * runs it; a standard exception becomes a message and a failing exit status.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "engine/platform/main_loop.h"
#include "engine/render/gl/raster_threads.h"
#include "engine/scene/scene.h"

int main(int argc, char** argv) {
    const auto parsed = Engine::LaunchOptions::Parse("tarnwick", argc, argv, std::cout, std::cerr);
    // The parser answers with either options or an exit status, and a status ends the program
    // before anything is started.
    if (const int* exitStatus = std::get_if<int>(&parsed)) return *exitStatus;

    // Before any thread starts, since it sets the environment, which other threads may read.
    const auto& options = std::get<Engine::LaunchOptions>(parsed);
    Engine::Gl::RasterThreads::Limit(static_cast<long>(options.runtime.screenSize.x) * options.runtime.screenSize.y);
    try {
        Engine::MainLoop loop(options);
        Engine::Scene::Load(0);
        Engine::MainLoop::Exit(loop.Run());
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
