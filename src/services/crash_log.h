#pragma once

#include <string>

namespace Services {

/// The lines that accompany a crash report.
class CrashLog {
public:
    static CrashLog& Current();
    virtual ~CrashLog() = default;

    /// Called from the log's listener, so it must not write an error line itself.
    virtual void Log(const std::string& text) = 0;
};

}  // namespace Services
