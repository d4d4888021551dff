/*
 * Puts a log line together and hands it to the engine's log. A class logger works out the calling
 * function's name from the signature in the line's origin, then prints through a temporary
 * function logger, so both kinds share one layout and one check of the class's switch.
 */
#include "foundation/logging/log_printer.h"

#include <fmt/format.h>

namespace Quillane {
namespace {

bool IsNameCharacter(char character) {
    return character == '_' || character == '~' || (character >= '0' && character <= '9') ||
           (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

/// "Show" from "std::function<void ()> Ads::Show(int)". That is the first name followed by a parenthesis, which for a
/// lambda is the function around it.
std::string_view BareName(std::string_view signature) {
    int templateDepth = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < signature.size(); ++at) {
        const char character = signature[at];
        // A parenthesis with no name right before it, as in "(anonymous namespace)::", is passed
        // over.
        if (character == '(' && templateDepth == 0 && at > start) {
            return signature.substr(start, at - start);
        }
        templateDepth += character == '<' ? 1 : character == '>' ? -1 : 0;
        if (!IsNameCharacter(character)) {
            start = at + 1;
        }
    }
    return {};
}

}  // namespace

void FuncLogPrinter::Print(const PendingLogLine& line) const {
    if (_parent == nullptr || !_parent->Enable()) {
        return;
    }
    // Text without arguments is not treated as a pattern, so braces in it stay as they are.
    const std::string text =
        line.arguments.empty() ? std::string(line.text) : Engine::Text::FormatList(line.text, line.arguments);
    // A type "STOP" with the text "late" gives "STOP | late"; when either is empty, no bar is left
    // dangling.
    const std::string_view separator = line.type.empty() || text.empty() ? "" : " | ";
    Engine::Log::Write(line.level,
                       fmt::format("[{}.{}.{}] {}{}{}{}", LogClassPrinter::QuillaneSign, _parent->ClassName(),
                                   _funcName, line.type, line.callee, separator, text),
                       line.origin);
}

void LogClassPrinter::Print(const PendingLogLine& line) const {
    GetFuncPrinter(BareName(line.origin.function_name())).Print(line);
}

}  // namespace Quillane
