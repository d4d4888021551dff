/*
 * Groups the experience rows by curve and answers what a level requires and where a curve ends.
 * Init has to run first, as it fills the shared table that GetDatas reads; the other lookups build
 * on GetDatas. The vectors hold pointers to rows obtained from DataBase and do not own them.
 */
#include "session/progress/level_data.h"

#include <algorithm>
#include <map>
#include <optional>

#include "data/records/level_records.h"
#include "data/statics/data_base.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr std::string_view CLASS_NAME = "LevelDataModel";

struct Curves {
    // Empty until Init has run, which tells a missing initialization apart from an unknown group.
    std::optional<std::map<int, std::vector<const LevelUpData_Exp*>>> requireExpDict;
};

}  // namespace

void LevelDataModel::Init() {
    // A repeated Init starts from a new map, so vectors handed out by GetDatas before it must no
    // longer be used.
    auto& groups = Global<Curves>().requireExpDict.emplace();
    for (const LevelUpData_Exp* row : Quillane::DataBase::GetValuesToList<LevelUpData_Exp>()) {
        groups[row->group].push_back(row);
    }
    // GetData finds a row by its position, so the rows must be in level order, running from 1
    // without gaps.
    for (auto& [group, rows] : groups) std::ranges::sort(rows, {}, &LevelUpData_Exp::level);
}

const std::vector<const LevelUpData_Exp*>* LevelDataModel::GetDatas(int group) {
    const auto& groups = Global<Curves>().requireExpDict;
    if (!groups) {
        Log::Error("[LevelDataModel] - [GetDatas] LevelDataModel의 초기화를 실패했습니다.");
        return nullptr;
    }
    const auto found = groups->find(group);
    if (found == groups->end()) {
        Log::Error(Text::Format("[{0}] - [{1}] group : {2}이/가 존재하지 않습니다.", CLASS_NAME, "GetDatas", group));
        return nullptr;
    }
    return &found->second;
}

const LevelUpData_Exp* LevelDataModel::GetData(int group, int level) {
    const auto* rows = GetDatas(group);
    if (!rows) return nullptr;

    // Tested before the range check, which would reject it: with nine rows, level 10 gets the row
    // of level 9.
    if (level == std::ssize(*rows) + 1) {
        Log::Info(Text::Format("[{0}] - [{1}] 최대레벨 {2}입니다.", CLASS_NAME, "GetData", level));
        return rows->back();
    }
    if (level < 1 || level > std::ssize(*rows)) {
        Log::Error(Text::Format("[{0}] - [{1}] 유효하지 않는 레벨 : {2}입니다.", CLASS_NAME, "GetData", level));
        return nullptr;
    }
    return (*rows)[static_cast<std::size_t>(level - 1)];
}

int LevelDataModel::GetRequireExp(int group, int level) {
    if (level <= 0) return 0;
    const LevelUpData_Exp* row = GetData(group, level);
    if (!row) {
        Log::Error("[LevelDataModel] - [GetRequireExp] data이/가 존재하지 않습니다.");
        return -1;
    }
    return row->require_exp;
}

int LevelDataModel::GetMaxLevel(int group) {
    const auto* rows = GetDatas(group);
    if (!rows) {
        Log::Error("[LevelDataModel] - [GetMaxLevel] datas이/가 존재하지 않습니다.");
        return -1;
    }
    // Each row is the price of leaving a level, so nine rows lead to level 10.
    return static_cast<int>(rows->size()) + 1;
}

}  // namespace Tarnwick
