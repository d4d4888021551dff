/*
 * Checks that Browser::Open refuses an empty, option-like, path or file address, and records a web
 * address unchanged, with its shell characters & and $( left alone.
 */
#include "engine/platform/browser.h"

#include "support/engine_fixture.h"

namespace Engine {
namespace {

using BrowserTest = Testing::EngineFixture;

TEST_F(BrowserTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* address : {"", "--help", "/bin/sh", "file:///etc/passwd"}) EXPECT_FALSE(Browser::Open(address));
    EXPECT_TRUE(Browser::Open("https://example.com/?a=1&b=$(c)"));
    EXPECT_THAT(Browser::Opened(), testing::ElementsAre("https://example.com/?a=1&b=$(c)"));
}

}  // namespace
}  // namespace Engine
