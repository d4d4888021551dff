#pragma once

#include <string>
#include <utility>

#include "rewards/buffs/reward_buff.h"

namespace Tarnwick {

/// A buff that is offered for a video.
class RVBuffInst {
public:
    RVBuffInst(std::string buffName, const IRewardBuff& rewardBuff)
        : _buffName(std::move(buffName)), _rewardBuff(&rewardBuff) {}

    const std::string& BuffName() const { return _buffName; }
    const IRewardBuff& RewardBuff() const { return *_rewardBuff; }

private:
    std::string _buffName;
    const IRewardBuff* _rewardBuff;
};

}  // namespace Tarnwick
