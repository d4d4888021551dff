#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace Engine {

/// In rising order of gravity.
enum class ELogLevel { Info, Warning, Assert, Error, Exception };

struct LogLine {
    ELogLevel level = ELogLevel::Info;
    std::string text;
    std::string origin;  ///< The function, file and line that wrote it.
};

/// The log on standard error. Any thread may write to it.
class Log {
public:
    using Origin = std::source_location;
    using Listener = std::function<void(const LogLine&)>;

    static void Write(ELogLevel level, std::string_view text, Origin origin = Origin::current());
    static void Info(std::string_view text, Origin origin = Origin::current()) { Write(ELogLevel::Info, text, origin); }
    static void Warning(std::string_view text, Origin origin = Origin::current()) {
        Write(ELogLevel::Warning, text, origin);
    }
    static void Error(std::string_view text, Origin origin = Origin::current()) {
        Write(ELogLevel::Error, text, origin);
    }
    static void Exception(std::string_view text, Origin origin = Origin::current()) {
        Write(ELogLevel::Exception, text, origin);
    }
    /// Writes the exception being handled; for use inside a `catch`.
    static void CurrentException(std::string_view context, Origin origin = Origin::current());

    /// Drops every line below `lowest`.
    static void SetFilter(ELogLevel lowest);
    /// Lets a caller skip composing a line that would be dropped.
    static bool Accepts(ELogLevel level);

    /// Hears every line that passes the filter, always on the main thread: at once if it was written there, otherwise
    /// in the next frame. Listeners last until removed or until the `Runtime` ends.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

private:
    friend class Runtime;
    static void Reset(bool toStandardError);
    static void DeliverPending();
};

}  // namespace Engine
