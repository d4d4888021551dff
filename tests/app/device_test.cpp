/*
 * Checks the records kept about a device across launches: sessions, play time, days since
 * installation, country and acquisition channel. Tests choose the wall-clock time, relaunch with
 * RestartAt, and read the JSON files back to see what was really stored. TimeTracker and the
 * country lookup work in the background, so their tests wait for a visible result instead of
 * assuming one. The lookup tests run against a local server.
 */
#include "engine/platform/device.h"
#include "app/app_fixture.h"
#include "app/device/device_info_manager.h"
#include "app/device/device_installation_info.h"
#include "app/device/json_file.h"
#include "app/device/session_time_tracker.h"
#include "app/device/time_tracker.h"
#include "engine/core/files.h"
#include "support/loopback_server.h"

namespace Quillane {
namespace {

using namespace std::chrono_literals;
using Engine::DateTime;
using Engine::TimeSpan;
using Engine::WallClock;

class DeviceTest : public AppFixture {
protected:
    static std::filesystem::path PathOf(const char* file) { return Engine::Application::PersistentDataPath() / file; }
    static Json Read(const char* file) { return Json::Parse(Engine::Files::Read(PathOf(file)).value_or("")); }

    // The time must be set before the restart, because the new launch starts its clock from the
    // options.
    void RestartAt(const char* now) {
        options.now = now;
        Restart();
    }
};

TEST_F(DeviceTest, SessionsAreCountedPerDayAndPlayTimeForGood) {
    // Asking for the count before Initialize is an error, not a zero.
    EXPECT_THROW(SessionTimeTracker::GetSessionCount(), std::logic_error);
    std::string id;
    // The second launch falls on the same day and counts 2; the third is past midnight and starts
    // again at 1. The session id stays the same throughout.
    const std::tuple<const char*, int> launches[] = {
        {"2031-03-01T09:00:00", 1}, {"2031-03-01T23:00:00", 2}, {"2031-03-02T01:00:00", 1}};
    for (const auto& [now, sessions] : launches) {
        RestartAt(now);
        SessionTimeTracker::Initialize();
        SessionTimeTracker::Quit();
        const Json record = Read("session_data.json");
        EXPECT_EQ(record["sessionCount"], Json(sessions));
        EXPECT_THAT(record["lastSessionEndTime"].AsText(),
                    testing::MatchesRegex(std::string(now) + "\\.0{7}[+-]..:.."));
        if (id.empty()) id = record["sessionId"].AsText();
        EXPECT_EQ(record["sessionId"].AsText(), id);
    }
    // Today's time starts afresh on the third launch and equals that launch alone, while the total
    // also holds the two launches of the day before, at least one second each.
    EXPECT_GE(SessionTimeTracker::GetTotalPlayTimeSeconds(), SessionTimeTracker::GetTodayPlayTimeSeconds() + 2);
    EXPECT_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), SessionTimeTracker::GetElapsedTimeSeconds());
}

TEST_F(DeviceTest, ADamagedSessionFileKeepsWhatIsStillGood) {
    // One good field and two bad ones: a time that cannot be read falls back to zero, and an id
    // that is not text is replaced by a new one of 36 characters. The good total of one day and
    // five seconds must survive the load and save.
    Engine::Files::Replace(PathOf("session_data.json"),
                           R"({"totalPlayTime": "1.00:00:05", "todayPlayTime": "99:x", "sessionId": 7})");
    const SessionFileManager files;
    files.SaveSessionData(*files.LoadSessionData());
    const Json record = Read("session_data.json");
    EXPECT_EQ(record["totalPlayTime"].AsText(), "1.00:00:05");
    EXPECT_EQ(record["todayPlayTime"].AsText(), "00:00:00");
    EXPECT_THAT(record["sessionId"].AsText(), SizeIs(36));

    // Text cut off in the middle is no JSON at all, so nothing can be kept and the load returns no
    // record.
    Engine::Files::Replace(PathOf("session_data.json"), "{\"totalPl");
    EXPECT_FALSE(files.LoadSessionData());
    EXPECT_EQ(CountLogLines("Failed to load session data: "), 1);

    // Too large to be a record, whatever it holds.
    Engine::Files::Replace(PathOf("session_data.json"),
                           R"({"sessionId": "a"})" + std::string(Engine::Files::MAX_RECORD_BYTES, ' '));
    EXPECT_FALSE(files.LoadSessionData());
    EXPECT_EQ(CountLogLines("Failed to load session data: File too large"), 1);
}

TEST_F(DeviceTest, ASaveNeverWritesIntoTheFileThatItReplaces) {
    const JsonFile file("record.json",
                        {"Failed to load record: ", "Failed to save record: ", Engine::ELogLevel::Error});
    file.Save(Json().Set("save", 1));
    Engine::Files::Flush();
    // Both names now lead to the same file on disk. A save that wrote in place would change
    // earlier.json to 2 as well; one that swaps in a new file leaves it at 1. The flush before
    // this makes sure the first save is there to link to.
    std::filesystem::create_hard_link(PathOf("record.json"), PathOf("earlier.json"));
    file.Save(Json().Set("save", 2));
    Engine::Files::Flush();

    EXPECT_EQ(file.Load()["save"].AsInt(), 2);
    EXPECT_EQ(Read("earlier.json")["save"].AsInt(), 1) << "a kill in the middle would have left half a record";
}

TEST_F(DeviceTest, AGapOfOverFiveMinutesOpensASessionAndMidnightOnlyANewDay) {
    RestartAt("2031-03-01T23:58:00");
    TimeTracker tracker(SessionData::Create(WallClock::Now()), 1ms);
    // From 23:58, four minutes lead to 00:02: a new date but no new session. Six more minutes
    // exceed the limit and open one. Going back by six opens another, so the size of the jump
    // counts, not its direction.
    for (const auto& [minutes, sessions] : {std::pair{4, 0}, {6, 1}, {-6, 2}}) {
        WallClock::Advance(TimeSpan::FromMinutes(minutes));
        // A tick may already be under way when the clock moves. Waiting for two more seconds of
        // play time makes sure that a later tick has seen the new time.
        const TimeSpan before = tracker.Snapshot().totalPlayTime;
        while ((tracker.Snapshot().totalPlayTime - before).TotalSeconds() < 2) std::this_thread::yield();
        EXPECT_EQ(tracker.Snapshot().sessionCount, sessions);
    }
    EXPECT_EQ(tracker.Snapshot().currentDate, DateTime(2031, 3, 2));

    tracker.Pause();
    const TimeSpan paused = tracker.Snapshot().totalPlayTime;
    std::this_thread::sleep_for(30ms);
    // Allows one second for a tick that was running when Pause was called; the 30 ms would
    // otherwise hold many ticks of 1 ms.
    EXPECT_LE((tracker.Snapshot().totalPlayTime - paused).TotalSeconds(), 1);
}

TEST_F(DeviceTest, StoppingDoesNotWaitForTheNextTick) {
    // With a tick of a day, the test could only hang if Stop waited for the next one. Stop also
    // saves, and the first second is already counted.
    TimeTracker tracker(SessionData::Create(WallClock::Now()), 24h);
    tracker.Stop();
    EXPECT_EQ(Read("session_data.json")["totalPlayTime"].AsText(), "00:00:01");
}

TEST_F(DeviceTest, DaysAreCountedByTheCalendar) {
    // Two minutes across midnight make one day. The installation day is not an active day, a
    // second launch on the same date adds nothing, and a launch a week later adds one active day
    // but seven calendar days.
    const std::tuple<const char*, int, int> launches[] = {{"2031-03-01T23:59:00", 0, 0},
                                                          {"2031-03-02T00:01:00", 1, 1},
                                                          {"2031-03-02T20:00:00", 1, 1},
                                                          {"2031-03-09T08:00:00", 8, 2}};
    for (const auto& [now, days, activeDays] : launches) {
        RestartAt(now);
        DeviceInstallationInfo::RecordAccessDate();
        EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), days);
        EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), activeDays);
    }

    // With neither date readable, the installation counts as today. No access has been recorded in
    // this launch, so leaving out the installation day gives -1.
    Engine::Files::Replace(PathOf(DeviceInstallationInfo::InfoFileName),
                           R"({"installationDate": "x", "accessedDates": ["a"]})");
    Restart();
    ExpectError("Failed to load device installation info");
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0);
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), -1);
}

TEST_F(DeviceTest, WithoutAnAddressTheLocaleGivesTheCountryAndTheFirstRealChannelStays) {
    StartApp();
    const std::string country = Engine::Device::LocaleCountry();
    EXPECT_EQ(DeviceInfoManager::CountryCode(), country.empty() ? "US" : country);
    // "Unknown" does not take the place of a real channel, and once "first" is stored "second"
    // cannot replace it.
    for (const char* channel : {"Unknown", "first", "second"}) DeviceInfoManager::SetUserAcquisitionChannel(channel);
    EXPECT_EQ(Read("device_info.json")["userAcquisitionChannel"].AsText(), "first");
}

class CountryLookupTest : public DeviceTest {
protected:
    // Members are built before the constructor body runs, so the server already has its address
    // here.
    CountryLookupTest() { WriteAsset("Quillane/ServiceSettings.settings.yaml", "geolocationUrl: " + server.Url()); }

    LoopbackServer server;
};

TEST_F(CountryLookupTest, AFailedLookupIsRetriedAtTheNextLaunchAndAGoodOneIsKept) {
    options.isDevelopmentBuild = true;
    ExpectError("Error fetching country code: HTTP status 500");
    ExpectError("Error fetching country code: The reply is no country code");
    // Each row gives the reply, its status, the country reported and the one saved. A failure
    // saves nothing, so the next launch asks again. The third reply is trimmed to KR and kept, so
    // the fourth launch never asks and JP goes unseen, which leaves three requests for four
    // launches.
    const std::tuple<const char*, int, const char*, const char*> launches[] = {{"KR", 500, "Unknown", ""},
                                                                               {"<html>", 200, "Unknown", ""},
                                                                               {" KR\n", 200, "KR", "KR"},
                                                                               {"JP", 200, "KR", "KR"}};
    int reports = 0;
    for (const auto& [body, status, country, saved] : launches) {
        server.Reply("/country", body, status);
        Restart();
        StartApp();
        ++reports;
        // The lookup ends on another thread in real time. The log goes on across restarts, so the
        // expected number of lines grows by one per launch.
        ASSERT_TRUE(StepSlowlyUntil([&] { return CountLogLines("국가 코드 : ") == reports; }));
        EXPECT_EQ(DeviceInfoManager::CountryCode(), country);
        EXPECT_EQ(Read("device_info.json")["countryCode"].AsText(), saved);
    }
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(CountryLookupTest, AServerThatNeverAnswersDelaysNeitherStartNorQuit) {
    server.Stall("/country");
    StartApp();
    // The restart must happen while the request is hanging, otherwise the test would not show that
    // quitting goes ahead without a reply.
    ASSERT_TRUE(server.WaitForRequests(1));
    Restart();
    EXPECT_EQ(Read("device_info.json")["buildVersion"].AsText(), Engine::Application::Version());
}

}  // namespace
}  // namespace Quillane
