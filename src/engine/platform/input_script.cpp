#include "engine/platform/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

using Action = InputScript::Action;

std::optional<InputScript::Step> ParseStep(const std::string& line) {
    constexpr std::pair<std::string_view, Action> WORDS[] = {
        {"down", Action::Down},   {"move", Action::Move},     {"up", Action::Up},
        {"pause", Action::Pause}, {"resume", Action::Resume},
    };
    std::istringstream fields(line);
    InputScript::Step step;
    std::string word;
    if (!(fields >> step.frame >> word) || step.frame < 0) return std::nullopt;

    const auto* known = std::ranges::find(WORDS, word, &std::pair<std::string_view, Action>::first);
    if (known == std::end(WORDS)) return std::nullopt;
    step.action = known->second;

    const bool hasPosition = step.action != Action::Pause && step.action != Action::Resume;
    if (hasPosition && !(fields >> step.position.x >> step.position.y)) return std::nullopt;
    if (fields >> word) return std::nullopt;
    return step;
}

}  // namespace

InputScript InputScript::Parse(std::istream& text, const std::string& source) {
    InputScript script;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::optional<Step> step = ParseStep(line);
        if (!step) {
            throw std::runtime_error(
                fmt::format("{}:{}: expected \"FRAME down|move|up X Y\" or \"FRAME pause|resume\"", source, number));
        }
        script.steps.insert(std::ranges::upper_bound(script.steps, step->frame, {}, &Step::frame), *step);
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return Parse(text, file.string());
}

}  // namespace Engine
