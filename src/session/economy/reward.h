#pragma once

#include <string>

#include "data/kinds/currency_type.h"
#include "data/kinds/reward_type.h"
#include "engine/core/math.h"

namespace Tarnwick {

/// One prize of a quest, which grants itself.
class Reward {
public:
    /// `param` is the `ECurrencyType` of a currency, or the number of a stone or a key, counted from 1.
    Reward(ERewardType type, int param, int value) : _type(type), _param(param), _value(value) {}

    ERewardType Type() const { return _type; }
    int Param() const { return _param; }
    int Value() const { return _value; }
    void SetType(ERewardType type) { _type = type; }
    void SetParam(int param) { _param = param; }
    void SetValue(int value) { _value = value; }

    /// Grants currency, experience, a stone or the first key, flying in from the pointer. Other kinds grant nothing.
    void Receive() const;

    /// Makes the next gain of meat, amber or gems fly to its counters from this screen position.
    static void SetUHDSpreadPos(ECurrencyType type, Engine::Vector2 position);

private:
    ERewardType _type;
    int _param;
    int _value;
};

namespace RewardTypeExtension {

/// A currency's name, a stone's number or a key's letter; empty for other kinds.
std::string GetParamAsString(ERewardType type, int param);

}  // namespace RewardTypeExtension

}  // namespace Tarnwick
