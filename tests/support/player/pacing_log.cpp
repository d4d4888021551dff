/*
 * Turns a stream of frame costs into a timeline of the playthrough. The number of stored costs
 * doubles as the clock, so times follow the frames played and not real time. Every 30th frame
 * takes a sample, which compares the game's counters with the values last seen and notes what has
 * changed; the report then formats what the samples gathered.
 */
#include "support/player/pacing_log.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/quests/quest_manager.h"
#include "session/counters/event_collector.h"
#include "session/progress/user_data.h"
#include "support/player/budget.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;
using enum EGlobalEventType;

namespace {

constexpr int FRAMES_PER_SAMPLE = 30;

// Hours are not padded: 3725 seconds give 1:02:05.
std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

int CountGains() {
    int count = 0;
    for (const EGlobalEventType event :
         {LevelUp, CompleteQuest, OpenFieldEgg, OpenBox, SpendMeat, SpendAmber, SpendJem}) {
        count += EventCollector::GetEventCount(event);
    }
    return count;
}

}  // namespace

void PacingLog::OnFrame(double cost) {
    _frameCosts.push_back(static_cast<float>(cost));
    if (_frameCosts.size() % FRAMES_PER_SAMPLE == 0) Sample();
}

double PacingLog::Now() const {
    return static_cast<double>(_frameCosts.size()) * Runtime::HEADLESS_FRAME;
}

std::string PacingLog::Report() const {
    if (_frameCosts.empty()) return {};
    std::vector<float> costs = _frameCosts;
    // The index stays below the size, as the empty log has returned already: 200 costs give 198, a
    // single one gives 0. The selection reorders its input, hence the copy.
    const auto percentile = costs.begin() + std::ssize(costs) * 99 / 100;
    std::ranges::nth_element(costs, percentile);
    const double mean = std::accumulate(costs.begin(), costs.end(), 0.0) / static_cast<double>(costs.size());

    return fmt::format(
        "level     time  kills  deaths  eggs  tier  stones\n{}"
        "played {}; first kill {}, first ally {}; longest lull {} from {}; {} ads\n"
        "a frame: mean {:.3f} ms, 99th percentile {:.3f} ms\n",
        _levelLines, Clock(Now()), Clock(_firstKill.value_or(0)), Clock(_firstAlly.value_or(0)),
        Clock(_longestLull.length), Clock(_longestLull.start), _ads.size(), mean * 1000, *percentile * 1000);
}

void PacingLog::Sample() {
    const auto count = EventCollector::GetEventCount;
    if (!_firstKill && count(Kill) > 0) _firstKill = Now();
    if (!_firstAlly && std::ranges::any_of(Budget::BestTeam(), &IAllyInst::IsEquipped)) _firstAlly = Now();
    // Only the first sight of a level inserts an entry and adds a line, at the time of the sample.
    if (_levels.try_emplace(UserData::Level(), Now()).second) {
        _levelLines += fmt::format("{:5}  {}  {:5}  {:6}  {:4}  {:4}  {:6}\n", UserData::Level(), Clock(Now()),
                                   count(Kill), count(Die), count(OpenFieldEgg), TierDataModel::GetCurrTierLevel(),
                                   QuestManager::GetReceivedStoneIdxSet().size());
    }

    // This must precede the next line, which moves the start: a lull that ends in this sample is
    // still measured up to now.
    if (PresentLull() > _longestLull.length) _longestLull = {_lastGain, PresentLull()};
    if (const int gains = CountGains(); std::exchange(_gainCount, gains) != gains) _lastGain = Now();
    // The old value is tested before the new one, so a cover that lasts for many samples is noted
    // once, when it first shows.
    if (!std::exchange(_wasCovered, Runtime::IsSuspended()) && _wasCovered) _ads.push_back(Now());
}

}  // namespace Testing
