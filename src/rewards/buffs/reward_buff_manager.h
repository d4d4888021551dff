#pragma once

#include "engine/core/event.h"
#include "rewards/buffs/reward_buff.h"

namespace Tarnwick {

/// Runs the reward buffs, and gives the multiplier of each kind to whoever computes such a value.
class RewardBuffManager {
public:
    using Listener = Engine::Handler<const IRewardBuff&>;

    RewardBuffManager() = delete;

    /// Once: restores the saved buffs, silently.
    static void Init();
    /// Nothing before `Init`.
    static void Save();

    /// Null, with a warning, for an unknown id.
    static const IRewardBuff* GetRewardBuff(int buffId);
    /// A running buff starts its time again; it does not stack.
    static void ActivateBuff(int buffId);
    /// 1 plus the rates of the running buffs of that kind, and never less than 1.
    static float GetBuffValue(ERewardBuffType type);

    /// The listener is called after a buff has started or ended, as many times as it was registered.
    static void RegisterOnChangeBuffCallBack(Listener listener);
    static void UnregisterOnChangeBuffCallBack(const Listener& listener);
};

}  // namespace Tarnwick
