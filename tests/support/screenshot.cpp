/*
 * Draws the current picture of the game for a test, and writes it to disk as well when the
 * environment asks for it.
 */
#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/global.h"
#include "engine/render/render_world.h"

namespace Testing {

Engine::Bitmap Screenshot(std::string_view name) {
    Engine::Bitmap picture = Engine::Global<Engine::RenderWorld>().Screenshot();
    if (const char* folder = std::getenv("TARNWICK_SCREENSHOTS")) {
        if (name.empty()) name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::filesystem::path file = std::filesystem::path(folder) / (std::string(name) + ".png");
        // A name may hold slashes, as those of parameterised tests do, so its folders must exist
        // before the picture is saved.
        std::filesystem::create_directories(file.parent_path());
        picture.SavePng(file);
    }
    return picture;
}

}  // namespace Testing
