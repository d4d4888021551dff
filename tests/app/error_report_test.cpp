/*
 * Follows an error from the log to a local server that stands in for both the chat service and the
 * database. Start writes the settings and relaunches, and the tests then wait for log lines or
 * requests, because reports are sent in the background.
 */
#include "app/app_fixture.h"
#include "app/shell/slack_logger.h"
#include "support/loopback_server.h"

namespace Quillane {
namespace {

class ErrorReportTest : public AppFixture {
protected:
    void Start(bool isDevelopment) {
        // The dots in the identifier and the version become underscores in the database paths
        // checked below: a_b and 1_2_0.
        WriteAsset("Settings/Application.settings.yaml", "{name: Game, identifier: a.b, version: 1.2.0, scenes: []}");
        WriteAsset("Quillane/ServiceSettings.settings.yaml",
                   fmt::format("chatUrl: {0}/api\nchatToken: s3cret\nrealtimeDatabaseUrl: {0}/", server.Url()));
        WriteBuildSetting("_slack: C1\n_developerId: U1\n_code: game");
        options.isDevelopmentBuild = isDevelopment;
        Restart();
        StartApp();
    }

    std::vector<LoopbackServer::Request> RequestsTo(const std::string& path) const {
        auto requests = server.Requests();
        // Works on its own list of requests and keeps their order, so posts[0] is the main
        // message.
        std::erase_if(requests, [&](const auto& request) { return request.path != path; });
        return requests;
    }

    bool Logs(const std::string& text, int count = 1) {
        // Waits for exactly this many lines; one too many also ends in failure.
        return StepSlowlyUntil([&] { return CountLogLines("SEND_TO_SLACK] " + text) == count; });
    }

    LoopbackServer server;
};

TEST_F(ErrorReportTest, AnErrorIsPostedOncePerOriginWithItsThreadAndScreenshot) {
    // The ts in this reply ties the second post to the first: it must come back as thread_ts.
    server.Reply("/api/chat.postMessage", R"({"ts": "17.5"})");
    server.Reply("/api/files.upload", "{}");
    Start(true);
    ExpectError("boom");
    // Both errors come from the same source line, so only "boom one" is reported. That makes four
    // requests: two posts, one upload and one database entry with a count of 1.
    for (const char* text : {"boom one", "boom two"}) Engine::Log::Error(text);
    ASSERT_TRUE(Logs("End"));
    ASSERT_TRUE(server.WaitForRequests(4));

    auto posts = RequestsTo("/api/chat.postMessage");
    ASSERT_THAT(posts, SizeIs(2));
    EXPECT_EQ(posts[0].fields["token"], "s3cret");
    EXPECT_EQ(posts[0].fields["text"], "`Alert!`  `DEV`  Android  v1.2.0  Game\n<@U1>");
    EXPECT_EQ(posts[0].fields["attachments"], R"([{"color":"ff5040","title":"Exception type","text":"boom one"}])");
    EXPECT_EQ(posts[1].fields["thread_ts"], "17.5");
    EXPECT_THAT(Json::Parse(posts[1].fields["attachments"]).Items()[3]["text"].AsText(),
                HasSubstr("error_report_test.cpp"));
    // PNG files begin with these bytes, so a real image was uploaded.
    EXPECT_THAT(RequestsTo("/api/files.upload").at(0).fields["file"], testing::StartsWith("\x89PNG"));
    EXPECT_EQ(RequestsTo("/error_log/a_b/ios/1_2_0.json").at(0).body, "1");
    EXPECT_EQ(CountLogLines("s3cret"), 0);
}

TEST_F(ErrorReportTest, ABadAnswerEndsTheReportAndNoAnswerHoldsNothingUp) {
    Start(true);
    server.Reply("/api/chat.postMessage", "{}", 500);
    SlackLogger::Send("ANZU failed", "a");
    ASSERT_TRUE(Logs("Failed to send main message."));

    server.Reply("/api/chat.postMessage", "<html>");
    SlackLogger::Send("anzu failed", "b");
    ASSERT_TRUE(Logs("Failed to parse thread ts"));

    server.Stall("/api/chat.postMessage");
    SlackLogger::Send("anzu failed", "c");
    ASSERT_TRUE(server.WaitForRequests(3));
    Restart();
    // One request per report: none of the three went on to a thread reply or an upload.
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(ErrorReportTest, OnlyADevelopmentBuildReportsErrorsAndTenMinutesOfPlay) {
    ExpectError("boom");
    Start(false);
    Engine::Log::Error("boom");
    // One second more than ten minutes.
    StepSeconds(601);

    Start(true);
    StepSeconds(601);
    ASSERT_TRUE(server.WaitForRequests(1));
    // The server outlives the restarts, so this list also proves that the release build sent
    // nothing.
    EXPECT_THAT(server.Requests(),
                ElementsAre(testing::Field(&LoopbackServer::Request::path, "/test_log/a_b/ios/1_2_0.json")));
}

}  // namespace
}  // namespace Quillane
