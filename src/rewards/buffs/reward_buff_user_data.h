#pragma once

#include <optional>

#include "engine/core/ordered_map.h"

namespace Tarnwick {

/// The end times of the running sustainable buffs. The file holds the time left, as the clock starts anew each launch.
class RewardBuffUserData {
public:
    static constexpr const char* KEY_RV_BUFF = "KEY_RV_BUFF";

    void Load();
    void Save() const;

    /// The buff's end time, if it has an entry.
    std::optional<float> GetBuffIsActivated(int id) const;
    /// Replaces an earlier entry.
    void ActivateBuff(int buffId, float endTime);
    void DeactivateBuff(int buffId);

private:
    Engine::OrderedMap<int, float> _activatedBuffEndTimesById;
};

}  // namespace Tarnwick
