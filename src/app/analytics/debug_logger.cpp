/*
 * Writes one tagged line, such as "[Quillane.AnalyticsV2.Sender.SendFirstOpenEvent] text", if
 * either build switch is on. The caller has already built its text by then, even when nothing is
 * written.
 */
#include "app/analytics/debug_logger.h"

#include <fmt/format.h>

#include "data/settings/build_setting.h"
#include "engine/core/log.h"

namespace Quillane {

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log) {
    if (BuildSetting::IS_DEV() || BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        Engine::Log::Info(fmt::format("[Quillane.AnalyticsV2.{}.{}] {}", className, funcName, log));
    }
}

}  // namespace Quillane
