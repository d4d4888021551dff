/*
 * Keeps one running purchase count and derives rewards from it by division. `Load` must come
 * before the first purchase is counted: each change saves at once, so counting from the initial 0
 * would overwrite the stored count.
 */
#include "data/counters/shop_product_pity_inst.h"

#include <algorithm>

#include "data/records/shop_records.h"
#include "engine/core/math.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Math::SaturatingAdd;

int ShopProductPityInst::Id() const {
    return _rawData.id;
}

void ShopProductPityInst::Load() {
    // A negative stored value is read as 0.
    _countOfPity = std::max(0, Engine::Preferences::GetInt(PreferenceKey(), _countOfPity));
}

void ShopProductPityInst::Save() const {
    Engine::Preferences::SetInt(PreferenceKey(), _countOfPity);
}

const std::string& ShopProductPityInst::Desc() const {
    return _rawData.desc;
}

int ShopProductPityInst::RequiredCount() const {
    return _rawData.required_count;
}

int ShopProductPityInst::RestOfPity() const {
    return RequiredCount() - _countOfPity;
}

int ShopProductPityInst::RewardCount() const {
    // A required count of 0 means no rewards, and the check avoids dividing by it.
    return RequiredCount() == 0 ? 0 : _countOfPity / RequiredCount();
}

bool ShopProductPityInst::CanPity() const {
    return RequiredCount() != 0 && _countOfPity > 0 && _countOfPity % RequiredCount() == 0;
}

int ShopProductPityInst::GachaRewardId() const {
    return _rawData.gacha_reward_id;
}

void ShopProductPityInst::UpdatePityCount() {
    _countOfPity = SaturatingAdd(_countOfPity, 1);
    Save();
}

void ShopProductPityInst::ClaimReward() {
    // Subtracting keeps the surplus: with 10 required, 23 becomes 13 and one reward remains.
    // Callers need `RewardCount` to be at least 1.
    _countOfPity -= RequiredCount();
    Save();
}

std::string ShopProductPityInst::PreferenceKey() const {
    return Engine::Text::Format("twk_s_sppi_cop_{0}", Id());
}

}  // namespace Tarnwick
