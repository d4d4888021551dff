#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// In rising order of gravity.
enum class ELogLevel { Info, Warning, Assert, Error, Exception };

struct LogLine {
    ELogLevel level = ELogLevel::Info;
    std::string text;
    std::string origin;      ///< The function, file and line that wrote it.
    bool isContext = false;  ///< Says where the fault of the line before it lies; see `Log::Context`.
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

    /// While one lives, every warning and error written on the main thread is followed by a line that `describe` makes
    /// from it, to say where the fault lies; an empty text adds none. The innermost one applies.
    class Context {
    public:
        using Describe = std::function<std::string(const LogLine&)>;
        explicit Context(Describe describe);
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;
        ~Context();

    private:
        friend class Log;
        Describe _describe;
        Context* _outer;
    };

    /// While one lives, each place in the code writes at most `perPlace` lines on the main thread, with their context
    /// lines. It ends by telling, for each place, how many more were left out.
    class RepeatLimit {
    public:
        explicit RepeatLimit(int perPlace);
        RepeatLimit(const RepeatLimit&) = delete;
        RepeatLimit& operator=(const RepeatLimit&) = delete;
        ~RepeatLimit();

    private:
        friend class Log;
        struct Place {
            ELogLevel level = ELogLevel::Info;
            std::string firstText;
            int written = 0;
            int dropped = 0;
        };
        int _perPlace;
        std::vector<std::pair<std::string, Place>> _places;
        RepeatLimit* _outer;
    };

    /// Hears every line that passes the filter, always on the main thread: at once if it was written there, otherwise
    /// in the next frame. Listeners last until removed or until the `Runtime` ends.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

private:
    friend class Runtime;
    static void Reset(bool toStandardError);
    static void DeliverPending();
    static void Emit(ELogLevel level, std::string_view text, std::string origin, bool isContext = false);
};

}  // namespace Engine
