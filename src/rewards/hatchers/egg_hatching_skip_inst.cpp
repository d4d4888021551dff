/*
 * Wraps one row of the skip table and keeps the current price, which follows the countdown unless
 * the row fixes it.
 */
#include "rewards/hatchers/egg_hatching_skip_inst.h"

#include <cmath>

#include "data/records/gacha_records.h"
#include "engine/core/math.h"

namespace Tarnwick {

// For a fixed price this rounded value is final; otherwise `UpdateCost` replaces it.
EggHatchingSkipInst::EggHatchingSkipInst(const EggHatchingSkipData& data)
    : _data(data), _cost(Engine::Math::CeilToInt(data.currency_value)) {}

bool EggHatchingSkipInst::IsOpenNow() const {
    return _data.is_open_now;
}

int EggHatchingSkipInst::ShortenedSec() const {
    return _data.shortened_sec;
}

bool EggHatchingSkipInst::IsCostFixed() const {
    return _data.is_cost_fixed;
}

ECurrencyType EggHatchingSkipInst::CurrencyType() const {
    return static_cast<ECurrencyType>(_data.currency_type);
}

float EggHatchingSkipInst::CurrencyValue() const {
    return _data.currency_value;
}

void EggHatchingSkipInst::UpdateCost(float remainingSec) {
    if (IsCostFixed()) return;
    // Rounded up twice: 125 seconds make 3 minutes, and at 0.5 per minute the 1.5 becomes 2.
    const float minutes = std::ceil(remainingSec / 60.0f);
    _cost = Engine::Math::CeilToInt(minutes * CurrencyValue());
}

}  // namespace Tarnwick
