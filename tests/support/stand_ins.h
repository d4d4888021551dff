#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Testing {

enum class EVideo { Watched, ClosedEarly, DisplayFailure };

/// Decides how the next rewarded video ends; calls queue up. Unscripted ones are watched to the end.
///
/// The caller has its answer within 4 seconds of frames. For other outcomes see `Services::Script`.
void ScriptVideo(EVideo outcome);

/// The arguments of each such call that a stand-in has taken, earlier launches on this data folder included.
std::vector<Engine::Json> JournalCalls(std::string_view service, std::string_view call);

/// One argument of each such call, as text.
std::vector<std::string> JournalValues(std::string_view service, std::string_view call, std::string_view argument);

/// The parameters of each custom analytics event of that name, as an object: `events[0]["playerlevel"].AsInt()`.
std::vector<Engine::Json> AnalyticsEvents(std::string_view name);

/// The placement of each rewarded video that was asked of the ad network.
std::vector<std::string> VideosShown();

/// Empties the journal, so that a test sees only what follows.
void ClearJournal();

}  // namespace Testing
