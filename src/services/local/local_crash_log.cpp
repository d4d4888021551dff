/*
 * Hands each text given to Log to the journal as a crashLog entry, and offers that class to
 * ProvidedOr in CrashLog::Current.
 */
#include "services/crash_log.h"
#include "services/local/journal.h"
#include "services/provider.h"

namespace Services {
namespace {

class LocalCrashLog final : public CrashLog {
public:
    void Log(const std::string& text) override { Journal::Record("crashLog", "log", Engine::Json().Set("text", text)); }
};

}  // namespace

CrashLog& CrashLog::Current() {
    return ProvidedOr<CrashLog, LocalCrashLog>();
}

}  // namespace Services
