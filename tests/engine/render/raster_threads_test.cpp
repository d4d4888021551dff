#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/gl/raster_threads.h"

namespace Engine::Gl {
namespace {

constexpr long PHONE = 540 * 960;

TEST(RasterThreadsTest, AFewForAPhonesScreenAndNeverMoreThanTheCores) {
    struct Case {
        long pixels;
        int cores;
        int threads;
    };
    for (const Case& test : {
             Case{PHONE, 15, 3},
             Case{PHONE, 64, 3},
             Case{PHONE, 3, 3},
             Case{PHONE, 2, 2},
             Case{PHONE, 1, 0},          // One core draws best on the thread that draws.
             Case{PHONE + 1, 15, 4},     // A pixel more than three threads' share wants a fourth.
             Case{100 * 100, 15, 1},     // A small picture still gets one.
             Case{1080 * 1920, 15, 12},  // Four times the pixels want four times the threads, up to the cores.
             Case{1080 * 1920, 8, 8},
             Case{0, 8, 1},
         }) {
        EXPECT_EQ(RasterThreads::For(test.pixels, test.cores), test.threads)
            << test.pixels << " pixels on " << test.cores << " cores";
    }
}

/// Sets the variable for one test, and puts back what was there.
class RasterThreadsLimitTest : public testing::Test {
protected:
    RasterThreadsLimitTest() {
        if (const char* value = std::getenv(VARIABLE)) _before = value;
        unsetenv(VARIABLE);
    }
    ~RasterThreadsLimitTest() override {
        if (_before) {
            setenv(VARIABLE, _before->c_str(), 1);
        } else {
            unsetenv(VARIABLE);
        }
    }

    static constexpr const char* VARIABLE = "LP_NUM_THREADS";

private:
    std::optional<std::string> _before;
};

TEST_F(RasterThreadsLimitTest, SetsTheCountUnlessTheUserHasSetOne) {
    const std::optional<int> count = RasterThreads::Limit(PHONE);
    ASSERT_TRUE(count.has_value());
    EXPECT_GE(*count, 0);
    EXPECT_LE(*count, 3);
    EXPECT_EQ(std::getenv(VARIABLE), std::to_string(*count));

    setenv(VARIABLE, "11", 1);
    EXPECT_EQ(RasterThreads::Limit(PHONE), 11);
    EXPECT_STREQ(std::getenv(VARIABLE), "11");

    setenv(VARIABLE, "many", 1);
    EXPECT_EQ(RasterThreads::Limit(PHONE), std::nullopt);
    EXPECT_STREQ(std::getenv(VARIABLE), "many");
}

}  // namespace
}  // namespace Engine::Gl
