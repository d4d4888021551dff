#pragma once

#include "data/kinds/currency_type.h"
#include "engine/core/object.h"

namespace Tarnwick {

class EggHatchingSkipData;

/// One way to shorten a countdown, with its present price.
class EggHatchingSkipInst : public Engine::Object {
public:
    explicit EggHatchingSkipInst(const EggHatchingSkipData& data);

    bool IsOpenNow() const;
    /// What is taken off the countdown, unless it opens the egg at once.
    int ShortenedSec() const;
    bool IsCostFixed() const;
    ECurrencyType CurrencyType() const;
    float CurrencyValue() const;
    int Cost() const { return _cost; }

    /// A price that is not fixed is paid for every minute begun.
    void UpdateCost(float remainingSec);

private:
    const EggHatchingSkipData& _data;
    int _cost;
};

}  // namespace Tarnwick
