#include <gmock/gmock.h>

#include <iterator>

#include "robustness/program.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// The web client brings two dozen libraries, whose loading every launch would pay for: a game that makes no request,
// as the shipped one does not, must never load it.
TEST(LibrariesTest, AGameThatMakesNoRequestNeverLoadsTheWebClient) {
    const TemporaryFolder folder;
    // The loader names every library that it opens, those opened later by name included.
    Program::Command command = {"/usr/bin/env", "LD_DEBUG=files"};
    std::ranges::move(Program::ThisBuild(), std::back_inserter(command));
    Program program(folder.HeadlessOptions(), "", 300, {}, command);
    ASSERT_EQ(program.WaitFor(60s), 0);

    const std::string log = program.Log();
    EXPECT_THAT(log, HasSubstr("libSDL2"));  // So the loader did report.
    EXPECT_THAT(log, Not(HasSubstr("libcurl")));
}

}  // namespace
}  // namespace Testing
