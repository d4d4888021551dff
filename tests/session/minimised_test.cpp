#include <fstream>
#include <string>

#include "engine/render/gl/context.h"
#include "engine/render/graphics_memory.h"
#include "engine/ui/ui_system.h"
#include "support/game_fixture.h"
#include "support/screenshot.h"

namespace Tarnwick {
namespace {

using namespace Engine;

// The address sanitizer keeps freed memory from the system for a while, so there the drop cannot be seen.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREED_MEMORY_IS_HELD_BACK
#endif
#endif
#ifdef FREED_MEMORY_IS_HELD_BACK
constexpr bool SHOWS_THE_DROP = false;
#else
constexpr bool SHOWS_THE_DROP = true;
#endif

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

class MinimisedTest : public Testing::GameFixture {
protected:
    /// A drawn game in the second zone, its pictures ready.
    Bitmap Settle() {
        Boot(5);
        Teleport(Spot(2, "Hatcher1"));
        StepSeconds(1);
        Testing::Screenshot();
        return Testing::Screenshot("Settled");
    }
};

TEST_F(MinimisedTest, APauseLetsGoOfTheDrawingsMemoryAndTheResumedGameLooksAsBefore) {
    const Bitmap before = Settle();
    const double drawn = ResidentMegabytes();
    const int overlayBuilds = Global<UISystem>().RebuildCount();

    GetRuntime().SetPaused(true);
    Step(30);
    EXPECT_EQ(GraphicsMemory::Current()->Held(), 0u);
    const double paused = ResidentMegabytes();
    if (SHOWS_THE_DROP) EXPECT_LT(paused, drawn - 30) << drawn << " MB while drawn";  // 56 MB less when written.

    GetRuntime().SetPaused(false);
    const Bitmap after = Testing::Screenshot("Resumed");
    EXPECT_TRUE(std::ranges::equal(after.Pixels(), before.Pixels()));
    // Nothing moved, so only the triangles let go of at the pause had to be made again.
    EXPECT_EQ(Global<UISystem>().RebuildCount(), overlayBuilds + 1);
    Step(30);  // Playing on logs no error.
}

TEST_F(MinimisedTest, ALostContextIsMadeAgainMidGame) {
    const Bitmap before = Settle();
    Gl::Context::Install(std::make_shared<Gl::Context>());
    const Bitmap after = Testing::Screenshot("NewContext");
    EXPECT_TRUE(std::ranges::equal(after.Pixels(), before.Pixels()));
    Steer(Math::FORWARD, 1);
    const Bitmap moved = Testing::Screenshot("NewContextMoved");
    EXPECT_FALSE(std::ranges::equal(moved.Pixels(), before.Pixels()));
}

}  // namespace
}  // namespace Tarnwick
