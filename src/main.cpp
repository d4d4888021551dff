#include <cstdlib>
#include <exception>
#include <iostream>

#include "engine/platform/main_loop.h"
#include "engine/scene/scene.h"

int main(int argc, char** argv) {
    const auto parsed = Engine::LaunchOptions::Parse("tarnwick", argc, argv, std::cout, std::cerr);
    if (const int* exitStatus = std::get_if<int>(&parsed)) return *exitStatus;

    try {
        Engine::MainLoop loop(std::get<Engine::LaunchOptions>(parsed));
        Engine::Scene::Load(0);
        return loop.Run();
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
