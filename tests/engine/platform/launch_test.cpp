/*
 * Runs the game's start-up path without a screen: arguments are parsed into LaunchOptions, a
 * MainLoop is built from them, and its Run returns the exit status. Parse gives either options or
 * a status, and Headless adds the options that keep a run off the screen and its data in a
 * temporary folder. A Witness records input, pauses and the quit, so that a test can compare one
 * list of strings. The tests add it after the loop is made and read it after Run returns, while
 * the loop still lives.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/main_loop.h"
#include "support/temporary_folder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down what reaches a component, and does something of the test's choice in each update.
class Witness : public Component {
public:
    std::vector<std::string> seen;
    int updates = 0;
    std::function<void()> act = [] {};

private:
    void Update() override {
        ++updates;
        const Vector2 at = Input::PointerPosition();
        // Numbered by updates, not frames, so frames passed in a pause leave no gap. Down is noted
        // before up, so a tap within one frame gives both entries in that order.
        if (Input::PointerWentDown()) seen.push_back(fmt::format("{} down {} {}", updates, at.x, at.y));
        if (Input::PointerWentUp()) seen.push_back(fmt::format("{} up {} {}", updates, at.x, at.y));
        act();
    }
    void OnApplicationPause(bool isPaused) override { seen.emplace_back(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.emplace_back("quit"); }
};

class LaunchTest : public testing::Test {
protected:
    std::variant<LaunchOptions, int> Parse(const std::vector<std::string>& arguments) {
        std::vector<const char*> argv{"game"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        errors.str("");
        return LaunchOptions::Parse("game", static_cast<int>(argv.size()), argv.data(), help, errors);
    }

    LaunchOptions Headless(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--headless", "--size", "100x200", "--data-dir", In("data")});
        // std::get throws if Parse gave a status, so a test with a wrong option stops here instead
        // of running with defaults.
        LaunchOptions options = std::get<LaunchOptions>(Parse(arguments));
        options.runtime.logsToStandardError = false;
        return options;
    }

    std::string In(const char* name) const { return folder.Path() / name; }
    static Witness& AddWitness() { return *CreateObject("Witness")->AddComponent<Witness>(); }

    Testing::TemporaryFolder folder;
    std::ostringstream help;
    std::ostringstream errors;
};

TEST_F(LaunchTest, TheOptionsReachTheRuntime) {
    const RuntimeOptions options =
        Headless({"--assets", "/", "--assets", In(""), "--dev", "--seed", "42", "--now", "2031-03-01T09:00:00"})
            .runtime;
    EXPECT_THAT(options.assetDirs, testing::ElementsAre("/", In("")));
    EXPECT_TRUE(options.isDevelopmentBuild && options.isHeadless);
    EXPECT_EQ(options.screenSize, Vector2Int(100, 200));
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.now, "2031-03-01T09:00:00");
    EXPECT_EQ(std::get<int>(Parse({"--help"})), 0);
}

TEST_F(LaunchTest, ABadOptionGivesOneLineAndStatus2) {
    folder.Write("script.txt", "1 down 5 5\n\n2 move 5\n");
    folder.Write("long.txt", "1 down 5 5\n2 move 5 " + std::string(1'000'000, '5') + "\n");
    ASSERT_EQ(mkfifo(In("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory(In("folder")));
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--frames", "-1"}, "--frames"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--now", "2031-02-30T09:00:00"}, "--now"},
        {{"--assets", In("missing")}, "--assets"},
        {{"--input", In("missing")}, "--input"},
        {{"--input", In("script.txt")}, "script.txt:3"},
        {{"--input", In("long.txt")}, "long.txt:2: a line is longer than 200 characters"},
        // Neither would ever end: one waits for a writer, the other is endless.
        {{"--input", In("pipe")}, "pipe is not a regular file"},
        {{"--input", "/dev/zero"}, "/dev/zero is not a regular file"},
        {{"--screenshot", In("pipe")}, "--screenshot"},
        {{"--screenshot", In("folder")}, "--screenshot"},
        {{"--data-dir", ""}, "--data-dir"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const auto parsed = Parse(arguments);
        EXPECT_THAT(parsed, testing::VariantWith<int>(2)) << complaint;
        // MatchesRegex has to match the whole text: exactly one line, with its line break at the
        // end.
        EXPECT_THAT(errors.str(), testing::AllOf(testing::MatchesRegex("error: [^\n]*\n"), HasSubstr(complaint)));
    }
}

TEST_F(LaunchTest, AScriptPlaysOnItsFramesAndAPauseLiftsTheFinger) {
    // The script need not be in frame order. Heights are turned over: 20 from the top of a 200
    // high screen is 180 from the bottom. Frames 5, 6 and 7 are paused, so 10 frames give 7
    // updates, and frame 8 is the fifth update. The finger that went down in frame 3 is lifted
    // there at its last place, 30 150, and the up in frame 9 finds nothing to lift.
    folder.Write("script.txt", "8 resume\n9 up 0 0\n2 down 10 20\n2 up 10 20\n3 down 1 1\n4 move 30 50\n5 pause\n");
    MainLoop loop(Headless({"--frames", "10", "--input", In("script.txt")}));
    const Witness& witness = AddWitness();
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(witness.updates, 7);
    EXPECT_THAT(witness.seen, testing::ElementsAre("2 down 10 180", "2 up 10 180", "3 down 1 199", "pause", "resume",
                                                   "5 up 30 150", "quit"));
}

TEST_F(LaunchTest, SignalsAndTheGameItselfQuitAfterTheFrame) {
    // Each way acts in the first of 100 frames; that frame is finished, the quit is told, and Run
    // gives 0 for a signal or the game's own status.
    const std::pair<std::function<void()>, int> ways[] = {
        {[] { std::raise(SIGINT); }, 0}, {[] { std::raise(SIGTERM); }, 0}, {[] { Application::Quit(3); }, 3}};
    for (const auto& [quit, status] : ways) {
        MainLoop loop(Headless({"--frames", "100"}));
        Witness& witness = AddWitness();
        witness.act = quit;
        EXPECT_EQ(loop.Run(), status);
        EXPECT_EQ(witness.updates, 1);
        EXPECT_THAT(witness.seen, testing::ElementsAre("quit"));
    }
}

TEST_F(LaunchTest, ASecondSignalEndsAGameWhoseFrameNeverEnds) {
    // The child starts afresh by exec, since the frame it hangs in has a thread of its own; the binary's other tests
    // keep the style they had.
    const struct KeptStyle {
        std::string style = GTEST_FLAG_GET(death_test_style);
        ~KeptStyle() { GTEST_FLAG_SET(death_test_style, style); }
    } kept;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto hangWhileSignalled = [this](int signal) {
        MainLoop loop(Headless({"--frames", "100"}));
        // A helper thread raises the signals while the frame's own thread sleeps. The first is
        // left for the loop, which gets no turn; the second has to end the process by the signal
        // itself, which KilledBySignal tells from an ordinary exit.
        AddWitness().act = [signal] {
            std::thread([signal] {
                std::raise(signal);  // seen only between frames, and this frame never ends
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                std::raise(signal);
            }).detach();
            std::this_thread::sleep_for(std::chrono::seconds(10));
            std::_Exit(0);  // still here: the signals were not heard
        };
        loop.Run();
    };
    for (const int signal : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(hangWhileSignalled(signal), testing::KilledBySignal(signal), "") << signal;
    }
}

TEST_F(LaunchTest, AScreenshotIsSavedOrElseTheRunFailsButStillQuits) {
    EXPECT_EQ(MainLoop(Headless({"--frames", "1", "--screenshot", In("shot.png")})).Run(), 0);
    EXPECT_TRUE(std::filesystem::exists(In("shot.png")));

    {
        MainLoop loop(Headless({"--frames", "1", "--screenshot", In("missing/shot.png")}));
        const Witness& witness = AddWitness();
        EXPECT_EQ(loop.Run(), 1);
        EXPECT_THAT(witness.seen, testing::ElementsAre("quit"));
    }

    // What took the file's place while the game ran stays.
    MainLoop late(Headless({"--frames", "1", "--screenshot", In("late.png")}));
    // Made after the options were parsed, which refuse a pipe at that path, so the run itself has
    // to notice it.
    ASSERT_EQ(mkfifo(In("late.png").c_str(), 0600), 0);
    EXPECT_EQ(late.Run(), 1);
    EXPECT_TRUE(std::filesystem::is_fifo(In("late.png")));
}

TEST_F(LaunchTest, ADataFolderServesOneCopyAtATimeAndMustBeWritable) {
    {
        const DataFolderLock first(In("data"));
        EXPECT_THAT([&] { DataFolderLock{In("data")}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(DataFolderLock{In("data")});

    folder.Write("file", "");
    // A regular file stands where the parent folder should be, so the folder cannot be made,
    // whatever rights the user has.
    EXPECT_THAT([&] { DataFolderLock{In("file/data")}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace Engine
