#pragma once

#include <string>

#include "data/kinds/store_kinds.h"
#include "engine/core/date_time.h"

namespace Tarnwick {

/// Up to which day the daily reward of one held subscription has been paid. Each change is saved at once.
class SubscriptionUserData {
public:
    static constexpr std::string_view KEY_LAST_REWARDED_DATE = "key_last_rewarded_date";
    static constexpr std::string_view FILE_NAME_PREFIX = "SubscriptionUserData";
    static constexpr bool UseEncript = true;

    /// Without a readable file, today's reward is due.
    explicit SubscriptionUserData(EProductName productName);

    Engine::DateTime LastRewardedDate() const { return _lastRewardedDate; }
    bool HasReward() const { return Engine::WallClock::Today() > _lastRewardedDate; }

    /// A claim moves it one day forward.
    void MoveDate(int days);
    /// For a new term: the days since the last one were not held, and pay nothing.
    void ForgoPastDays();

private:
    std::string FileName() const;
    void Save() const;

    EProductName _productName;
    Engine::DateTime _lastRewardedDate;
};

}  // namespace Tarnwick
