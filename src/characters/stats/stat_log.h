#pragma once

#include "foundation/logging/log_printer.h"

/// What a set of stats and its single stats have in common when they are misused.
namespace Tarnwick::StatLog {

inline constexpr Quillane::LogClassPrinter LOG("CharacterStat", "ac510f");

/// False, with an error under `funcName`, before `Init` and after `Release`.
inline bool CheckUsable(bool isInitialized, bool isReleased, std::string_view funcName) {
    if (!isInitialized) {
        LOG.GetFuncPrinter(funcName).Error("초기화가 진행되지 않았습니다.");
    } else if (isReleased) {
        LOG.GetFuncPrinter(funcName).Error("스탯 데이터 컨테이너가 null입니다.");
    }
    return isInitialized && !isReleased;
}

}  // namespace Tarnwick::StatLog
