/*
 * Drives the HTTP client against a loopback server and checks both ends: the response the caller
 * gets, and the requests the server recorded. Fetch returns a finished response, whereas Send
 * returns a call that is completed by a later frame. Refusals and timeouts come back as a response
 * that did not succeed, not as an exception.
 */
#include "engine/platform/http.h"

#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

class HttpTest : public Testing::EngineFixture {
protected:
    Testing::LoopbackServer server;
};

TEST_F(HttpTest, OnlyASuccessStatusSucceeds) {
    server.Reply("/good", "hello");
    server.Reply("/bad", "sorry", 503);

    const HttpResponse good = Http::Fetch(HttpRequest::Get(server.Url("/good")));
    EXPECT_TRUE(good.Succeeded());
    EXPECT_EQ(good.body, "hello");

    const HttpResponse bad = Http::Fetch(HttpRequest::Get(server.Url("/bad")));
    EXPECT_FALSE(bad.Succeeded());
    EXPECT_EQ(bad.status, 503);
}

TEST_F(HttpTest, RefusesAddressesThatAreNotOnTheWeb) {
    for (const char* url : {"", "file:///etc/hostname"}) {
        const HttpResponse response = Http::Fetch(HttpRequest::Get(url));
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, BodiesFormsAndUploadsArriveWhole) {
    // The length is given because the text has a zero byte: taken up to that byte, it would be 4
    // bytes long, not 7.
    const std::string binary("\x89PNG\0\r\n", 7);
    Http::Fetch(HttpRequest::Put(server.Url("/put"), "1"));
    Http::Fetch(HttpRequest::Post(server.Url("/form"), {{"a", "x&y=z 한"}, {"b", ""}}));
    Http::Fetch(HttpRequest::Post(server.Url("/upload"), {{"a", "x"}, {"file", binary, "shot.png", "image/png"}}));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + requests[0].body, "PUT1");
    EXPECT_THAT(requests[1].fields, ElementsAre(Pair("a", "x&y=z 한"), Pair("b", "")));
    EXPECT_THAT(requests[2].fields, ElementsAre(Pair("a", "x"), Pair("file", binary)));
    EXPECT_THAT(requests[2].uploads, ElementsAre(Pair("file", "shot.png;image/png")));
}

TEST_F(HttpTest, ACallIsNeverDoneInTheFrameThatSentIt) {
    // This address is refused without a server, so the result could be known at once; it still
    // waits for the Step.
    const HttpCall call = Http::Send(HttpRequest::Get(""));
    EXPECT_FALSE(call.IsDone());
    Step();
    ASSERT_TRUE(call.IsDone());
    EXPECT_FALSE(call.Response().Succeeded());
}

TEST_F(HttpTest, AServerThatNeverAnswersHoldsNobodyUp) {
    server.Stall("/");
    HttpRequest impatient = HttpRequest::Get(server.Url("/"));
    impatient.timeout = std::chrono::milliseconds(50);
    EXPECT_FALSE(Http::Fetch(impatient).Succeeded());

    // The server answers only when it is destroyed, so this returns only if the transfer is abandoned.
    HttpRequest endless = HttpRequest::Get(server.Url("/"));
    endless.timeout = std::chrono::hours(1);
    // Counted first, since the impatient request may have been recorded too. Waiting for one more
    // proves that the endless transfer is under way when Restart has to abandon it.
    const std::size_t before = server.Requests().size();
    Http::Send(endless);
    ASSERT_TRUE(server.WaitForRequests(before + 1));
    Restart();
}

}  // namespace
}  // namespace Engine
