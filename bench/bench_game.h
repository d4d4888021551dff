#pragma once

#include "support/game_fixture.h"

namespace Bench {

/// The tests' way of playing the whole game, opened up for use outside a test.
class Game : public Testing::GameFixture {
public:
    // The check of every opened screen reports through the running test, and a benchmark runs outside any test.
    Game() { checksEveryScreen = false; }

    using GameFixture::Boot;
    using GameFixture::Field;
    using GameFixture::finger;
    using GameFixture::GetRuntime;
    using GameFixture::options;
    using GameFixture::Player;
    using GameFixture::Shot;
    using GameFixture::Shutdown;
    using GameFixture::Spot;
    using GameFixture::StartSession;
    using GameFixture::Step;
    using GameFixture::StepSeconds;
    using GameFixture::Teleport;

    /// Boots with five allies and no announcement still to come.
    void BootVeteran(int level = 15);
    /// Draws what there is to see, and reads it back so that the drawing has to finish.
    static void Draw();
    /// Does what a window has done by the end of its first few seconds.
    static void WarmUp();
    /// Of the whole process, so it means something only in a benchmark that is run alone.
    static double ResidentMegabytes();
    /// The most that was ever resident, from the kernel's own count.
    static double PeakMegabytes();
    /// What the program has taken from the heap and not given back.
    static double HeapMegabytes();

private:
    void TestBody() override {}
};

}  // namespace Bench
