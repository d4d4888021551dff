/*
 * Turns the text of an input script into steps sorted by frame. `Load` checks and reads the file,
 * then hands its bytes to `Parse`, which takes them line by line and gives each line that is
 * neither blank nor a comment to `ParseStep`. The first bad line ends the whole parse with an
 * exception, so a caller never gets half a script.
 */
#include "engine/platform/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/files.h"

namespace Engine {
namespace {

using Action = InputScript::Action;

/// Stops a line that has no end once it is longer than any that could be right.
bool ReadLine(std::istream& text, std::string& line) {
    line.clear();
    for (std::istream::int_type c = text.get(); c != std::istream::traits_type::eof(); c = text.get()) {
        if (c == '\n') return true;
        line += static_cast<char>(c);
        // With a limit of 200 this returns at the 201st character and leaves the rest of the line
        // unread. `Parse` must test the length and give up, or the remainder would be taken for a
        // line of its own.
        if (line.size() > InputScript::MAX_LINE_LENGTH) return true;
    }
    // The last line counts even without a newline at its end; an empty remainder means that the
    // text is used up.
    return !line.empty();
}

std::optional<InputScript::Step> ParseStep(const std::string& line) {
    constexpr std::pair<std::string_view, Action> WORDS[] = {
        {"down", Action::Down},   {"move", Action::Move},     {"up", Action::Up},
        {"pause", Action::Pause}, {"resume", Action::Resume},
    };
    std::istringstream fields(line);
    InputScript::Step step;
    std::string word;
    // A number too large for an int fails the extraction too, so it is refused like a missing one.
    if (!(fields >> step.frame >> word) || step.frame < 0) return std::nullopt;

    const auto* known = std::ranges::find(WORDS, word, &std::pair<std::string_view, Action>::first);
    if (known == std::end(WORDS)) return std::nullopt;
    step.action = known->second;

    const bool hasPosition = step.action != Action::Pause && step.action != Action::Resume;
    if (hasPosition && !(fields >> step.position.x >> step.position.y)) return std::nullopt;
    // Anything left over spoils the line: "5 pause 10 20" is refused, since a pause takes no
    // position.
    if (fields >> word) return std::nullopt;
    return step;
}

}  // namespace

InputScript InputScript::Parse(std::istream& text, const std::string& source) {
    InputScript script;
    std::string line;
    for (int number = 1; ReadLine(text, line); ++number) {
        if (line.size() > MAX_LINE_LENGTH) {
            throw std::runtime_error(
                fmt::format("{}:{}: a line is longer than {} characters", source, number, MAX_LINE_LENGTH));
        }
        // The carriage return is in the set so that a blank line with a Windows ending is still
        // blank.
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::optional<Step> step = ParseStep(line);
        if (!step) {
            throw std::runtime_error(
                fmt::format("{}:{}: expected \"FRAME down|move|up X Y\" or \"FRAME pause|resume\"", source, number));
        }
        script.steps.push_back(*step);
    }
    // Lines may be written in any order of frames. The sort must be stable, or a down and an up
    // written for the same frame could change places.
    std::ranges::stable_sort(script.steps, {}, &Step::frame);
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    // Not a pipe or a device, which could wait for ever or never end.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored))
        throw std::runtime_error(file.string() + " is not a regular file");
    std::string reason;
    const std::optional<std::string> bytes = Files::Read(file, &reason);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), reason));
    std::istringstream text(*bytes);
    return Parse(text, file.string());
}

}  // namespace Engine
