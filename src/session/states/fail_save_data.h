#pragma once

#include "engine/core/date_time.h"

namespace Tarnwick {

/// The count of deaths and revives, which outlasts the session.
struct FailSaveData {
    int ReviveCount = 0;  ///< Paid for on `Date`.
    int TotalFailCount = 0;
    int FailCnt = 0;               ///< On `Date`.
    int ReviveViewShowingCnt = 0;  ///< On `Date`.
    Engine::DateTime Date;

    /// A fresh record without a readable file. A date that does not exist makes the next death a new day's first.
    static FailSaveData Load();
    void Save() const;
    /// Counts a death, starting the day's counts afresh if it is the day's first.
    void CountDeath();
};

}  // namespace Tarnwick
