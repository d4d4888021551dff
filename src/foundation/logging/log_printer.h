#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quillane {

class FuncLogPrinter;
class LogClassPrinter;

/// The text of a log call and the place of that call. With arguments, the text is a `Text::Format` pattern.
template <std::size_t ArgumentCount>
struct LogText {
    std::string_view text;
    Engine::Log::Origin origin;

    template <std::size_t N>
    consteval LogText(const char (&literal)[N], Engine::Log::Origin origin = Engine::Log::Origin::current())
        : text(literal), origin(origin) {
        if (ArgumentCount > 0 && text.find('{') == std::string_view::npos) {
            throw "The text has no place for its arguments. To name another function, use GetFuncPrinter.";
        }
    }

    template <std::convertible_to<std::string_view> T>
        requires(!std::is_array_v<T>)
    LogText(const T& text, Engine::Log::Origin origin = Engine::Log::Origin::current()) : text(text), origin(origin) {}
};

/// What a class logger and a function logger can write. Arguments are formatted only if the line will be kept.
template <class Printer>
class LogOperations {
public:
    template <class... Args>
    using Text = LogText<sizeof...(Args)>;

    template <class... Args>
    void Log(Text<Args...> text, const Args&... arguments) const {
        Write(Engine::ELogLevel::Info, {}, {}, text, arguments...);
    }
    template <class... Args>
    void Warning(Text<Args...> text, const Args&... arguments) const {
        Write(Engine::ELogLevel::Warning, {}, {}, text, arguments...);
    }
    template <class... Args>
    void Error(Text<Args...> text, const Args&... arguments) const {
        Write(Engine::ELogLevel::Error, {}, {}, text, arguments...);
    }

    /// The function was entered.
    template <class... Args>
    void Begin(Text<Args...> text = "", const Args&... arguments) const {
        Write(Engine::ELogLevel::Info, "BEGIN", {}, text, arguments...);
    }
    /// A step inside the function.
    template <class... Args>
    void Proc(Text<Args...> text = "", const Args&... arguments) const {
        Write(Engine::ELogLevel::Info, "PROC", {}, text, arguments...);
    }
    /// The function leaves early.
    template <class... Args>
    void Stop(Text<Args...> text = "", const Args&... arguments) const {
        Write(Engine::ELogLevel::Info, "STOP", {}, text, arguments...);
    }
    /// The function leaves normally.
    template <class... Args>
    void End(Text<Args...> text = "", const Args&... arguments) const {
        Write(Engine::ELogLevel::Info, "END", {}, text, arguments...);
    }
    /// Another operation is about to be called.
    template <class... Args>
    void Call(std::string_view callFuncName, Text<Args...> text = "", const Args&... arguments) const {
        Write(Engine::ELogLevel::Info, "CALL | ", callFuncName, text, arguments...);
    }
    /// That operation's result came back.
    template <class... Args>
    void Callback(std::string_view callFuncName, Text<Args...> text = "", const Args&... arguments) const {
        Write(Engine::ELogLevel::Info, "CALLBACK | ", callFuncName, text, arguments...);
    }

    bool operator==(const LogOperations&) const = default;

private:
    template <class... Args>
    void Write(Engine::ELogLevel level, std::string_view type, std::string_view callee, Text<Args...> text,
               const Args&... arguments) const {
        if (Engine::Log::Accepts(level)) {
            const std::array<Engine::Text::Argument, sizeof...(Args)> list{Engine::Text::Argument(arguments)...};
            static_cast<const Printer&>(*this).Print({level, type, callee, text.text, list, text.origin});
        }
    }
};

/// A line that has passed the log's filter and is yet to be put together.
struct PendingLogLine {
    Engine::ELogLevel level;
    std::string_view type;
    std::string_view callee;
    std::string_view text;
    std::span<const Engine::Text::Argument> arguments;
    Engine::Log::Origin origin;
};

/// Writes through a class logger under a fixed function name. A small value: it owns neither the logger nor the name.
class FuncLogPrinter : public LogOperations<FuncLogPrinter> {
public:
    /// Without a parent it writes nothing.
    constexpr explicit FuncLogPrinter(const LogClassPrinter* parent, std::string_view funcName = {})
        : _parent(parent), _funcName(funcName) {}

    constexpr std::string_view FuncName() const { return _funcName; }

    bool operator==(const FuncLogPrinter&) const = default;

private:
    friend LogOperations;
    friend LogClassPrinter;

    void Print(const PendingLogLine& line) const;

    const LogClassPrinter* _parent;
    std::string_view _funcName;
};

/// A class's logger. Each line is tagged with the class and with the function that wrote it:
///
///     constexpr LogClassPrinter LOG("AdManager", "#faf0e6");
///     LOG.Stop("{0} is not ready.", placement);  // [Quillane.AdManager.ShowBanner] STOP | Shop is not ready.
class LogClassPrinter : public LogOperations<LogClassPrinter> {
public:
    static constexpr std::string_view QuillaneSign = "Quillane";

    constexpr LogClassPrinter(std::string_view className, std::string_view colorHex)
        : _className(className), _color(colorHex.substr(colorHex.starts_with('#') ? 1 : 0)) {}

    constexpr std::string_view ClassName() const { return _className; }
    /// The class's display colour, always with its "#".
    std::string ColorHex() const { return '#' + std::string(_color); }

    /// While false, neither this logger nor its function loggers write anything.
    constexpr bool Enable() const { return _enable; }
    constexpr void SetEnable(bool enable) { _enable = enable; }

    /// A logger that tags its lines with `funcName` instead of the calling function's name.
    constexpr FuncLogPrinter GetFuncPrinter(std::string_view funcName) const { return FuncLogPrinter(this, funcName); }

private:
    friend LogOperations;

    void Print(const PendingLogLine& line) const;

    std::string_view _className;
    std::string_view _color;
    bool _enable = true;
};

}  // namespace Quillane
