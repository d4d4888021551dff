/*
 * Drives the game through a scripted player until a condition holds, and gives up with a report
 * when play stalls. The player steps frames through a callback that also feeds the pacing log, and
 * the log's clock in turn decides when time is up. Breaks and copies of saves share one order:
 * quit, touch the data folder, launch, start a session.
 */
#include "support/player/play_fixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/core/date_time.h"
#include "session/progress/user_data.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;
namespace fs = std::filesystem;

namespace {

constexpr double STANDSTILL_SECONDS = 600;
constexpr double TRACE_INTERVAL = 10;
constexpr double LONGEST_GAME_SECONDS = 4 * 3600;

void CopyFolder(const fs::path& from, const fs::path& to) {
    // The target is emptied first, so that no file of an earlier state survives beside the copied
    // ones.
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

void PlayFixture::PlayUntil(const std::function<bool()>& isDone, double seconds) {
    if (!_playersGame) {
        if (!Scene::FindFirst<GameManager>()) StartSession();
        _playersGame = &Game();
        _player = std::make_unique<ScriptedPlayer>([this] { StepAndLog(); }, habits);
    }
    const bool isTraced = std::getenv("TARNWICK_PLAY_TRACE");
    const double start = pacing.Now();
    for (double nextTrace = start; !isDone(); _player->Act()) {
        const double played = pacing.Now() - start;
        // Taking the smaller of the two forgives a lull that began before this call: with 900
        // seconds of lull at the start, play still has 600 seconds to earn something.
        if (played > seconds || std::min(played, pacing.PresentLull()) > STANDSTILL_SECONDS) {
            Shot("standstill");
            throw std::runtime_error(
                fmt::format("The player got no further: {}\n{}", _player->Describe(), pacing.Report()));
        }
        if (isTraced && pacing.Now() >= nextTrace) {
            fmt::print("{:6.0f} {}\n", pacing.Now(), _player->Describe());
            nextTrace += TRACE_INTERVAL;
        }
    }
    _player->LetGo();
}

void PlayFixture::PlayUntilLevel(int level) {
    // The condition may use the player at once, because the loop first asks it after the player
    // has been made.
    PlayUntil(
        [&] { return UserData::Level() >= level && State() == GameManagerStateType::InGame && _player->IsInField(); },
        LONGEST_GAME_SECONDS);
}

void PlayFixture::TakeABreak() {
    QuitForAMinute();
    Launch();
    StartSession();
}

void PlayFixture::KeepSaves(const fs::path& folder) {
    QuitForAMinute();
    CopyFolder(options.dataDir, folder);
    Launch();
    StartSession();
}

void PlayFixture::LoadSaves(const fs::path& folder) {
    QuitForAMinute();
    // The folder is replaced between quitting and launching, so the next launch starts from the
    // copied files.
    CopyFolder(folder, options.dataDir);
    Launch();
    StartSession();
}

void PlayFixture::StepAndLog() {
    // Processor time, which a busy machine does not inflate.
    const std::clock_t start = std::clock();
    Step();
    pacing.OnFrame(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

void PlayFixture::QuitForAMinute() {
    options.now = WallClock::Now().AddMinutes(1).ToString("yyyy-MM-ddTHH:mm:ss");
    Shutdown();
}

}  // namespace Testing
