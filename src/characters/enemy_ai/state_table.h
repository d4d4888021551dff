#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Tarnwick {

/// For each state, the states that may follow it.
template <class Key>
using StateTable = std::map<Key, std::vector<Key>>;

/// Draws evenly from the row of `current`. A missing or empty row is logged in the name of `changer`.
template <class Key>
std::optional<Key> DrawNextState(const StateTable<Key>& table, Key current, std::string_view changer) {
    constexpr std::string_view FUNCTION = "ChangeStateByCurrentState";
    constexpr std::string_view TABLE = "_canChangeStatesSet";

    const auto row = table.find(current);
    if (row == table.end()) {
        Engine::Log::Error(Engine::Text::Format("[{0} - {1}] {2}이 {3}에 없습니다. {4}을 확인해주세요.", changer,
                                                FUNCTION, current, TABLE, TABLE));
        return std::nullopt;
    }
    const std::vector<Key>& choices = row->second;
    if (choices.empty()) {
        Engine::Log::Error(
            Engine::Text::Format("[{0} - {1}] {2}에 있는 {3}의 리스트 요소 수가 0입니다. {4}을 확인해주세요.", changer,
                                 FUNCTION, TABLE, current, TABLE));
        return std::nullopt;
    }
    return choices[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))];
}

}  // namespace Tarnwick
