/*
 * Keeps the enemy AI tables searchable: states by id, state groups by group number and attack
 * patterns by name. `ParseJson` files each record's address in the shared `AILookups`, and the
 * getters read it back. The getters log a miss themselves, with one message for a table that holds
 * no rows and another for a key that is absent, but they still return null, so callers have to
 * check the result.
 */
#include "data/records/ai_records.h"

#include <map>
#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

struct AILookups {
    std::unordered_map<int, const AIStateData*> states;
    std::unordered_map<int, Rows<AIStateGroupData>> groups;
    // `std::less<>` compares different string types directly, which allows a search by
    // `string_view` without building a `std::string`.
    std::map<std::string, const AttackPatternData*, std::less<>> patterns;
};

}  // namespace

const AIStateData* AIStateData::TryGetData(int id) {
    const auto& states = Global<AILookups>().states;
    const AIStateData* state = FindRow(states, id);
    // Emptiness is tested first because every id is missing from an empty table; the message then
    // points to parsing rather than to the id.
    if (states.empty()) {
        Log::Error("[AIStateData - TryGetData] _dict에 null입니다. ParseJson 메소드 호출 여부를 확인해주세요.");
    } else if (!state) {
        Log::Error(
            Format("[AIStateData - TryGetData] _dict에 {0}의 데이터가 없습니다. id가 있는지 시트를 확인해주세요.", id));
    }
    return state;
}

void AIStateData::ParseJson() {
    _stateEnumType = static_cast<EEnemyAIStateType>(state_type);
    // A row with an `Unknown` state is not stored, so a later lookup of its id reports it as
    // missing.
    if (_stateEnumType == EEnemyAIStateType::Unknown) {
        Log::Error(
            "[AIStateData - ParseJson] _stateEnumType이 Unknown입니다. 올바른 상태 타입이 있는지 시트를 확인해주세요.");
    } else if (!Global<AILookups>().states.try_emplace(id, this).second) {
        Log::Error(Format(
            "[AIStateData - ParseJson] _dict에 {0}가 이미 추가되어 있습니다. 중복 id가 있는지 시트를 확인해주세요.",
            id));
    }
}

const Rows<AIStateGroupData>* AIStateGroupData::TryGetDatas(int group) {
    const auto& groups = Global<AILookups>().groups;
    const auto* rows = Find(groups, group);
    if (groups.empty()) {
        Log::Error("[AIStateGroupData - TryGetDatas] _dict에 null입니다. ParseJson 메소드 호출 여부를 확인해주세요.");
    } else if (!rows) {
        Log::Error(Format(
            "[AIStateGroupData - TryGetDatas] _dict에 {0}의 데이터가 없습니다. group이 있는지 시트를 확인해주세요.",
            group));
    }
    return rows;
}

void AIStateGroupData::ParseJson() {
    // Group rows are appended without a duplicate check, since many rows sharing one group is the
    // normal case.
    Global<AILookups>().groups[group].push_back(this);
}

const AttackPatternData* AttackPatternData::Get(std::string_view name) {
    const auto& patterns = Global<AILookups>().patterns;
    const AttackPatternData* pattern = FindRow(patterns, name);
    if (patterns.empty()) {
        Log::Error("[AttackPatternData - Get] dictByName is null.");
    } else if (!pattern) {
        Log::Error(Format("[AttackPatternData - Get] dictByName does not contain {0}.", name));
    }
    return pattern;
}

void AttackPatternData::ParseJson() {
    // The first pattern with a name keeps it; a later one is logged and cannot be reached through
    // `Get`.
    if (!Global<AILookups>().patterns.try_emplace(name, this).second) {
        Log::Error(
            Format("[AttackPatternData - ParseJson] _dictByName에 {0}이 이미 추가되어 있습니다. 중복 이름이 있는지 "
                   "시트를 확인해주세요.",
                   name));
    }
}

}  // namespace Tarnwick
