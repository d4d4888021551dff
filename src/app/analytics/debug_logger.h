#pragma once

#include <string_view>

namespace Quillane {

/// The analytics pipeline's diagnostics, written only in builds that ask for debug lines.
class DebugLogger {
public:
    static void Log(std::string_view className, std::string_view funcName, std::string_view log);
};

}  // namespace Quillane
