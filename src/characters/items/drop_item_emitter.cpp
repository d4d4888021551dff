/*
 * Splits a drop's value over pooled pieces and throws them up around a point. The pieces are
 * counted first, meat then gets its bonus, and the total is shared out as evenly as whole numbers
 * allow. An existing item takes the same throw with more force.
 */
#include "characters/items/drop_item_emitter.h"

#include <algorithm>

#include "characters/growth.h"
#include "characters/items/item.h"
#include "data/kinds/drop_item_info.h"
#include "engine/engine.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "session/pools/ingame_object_pool.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

using namespace Engine;

namespace {

/// A drop worth more than this bursts in the wide cone.
constexpr int STD_IS_MANY = 12;
// How far a piece may lean from the vertical, about each of the two level axes.
constexpr float ANGLE_MAX = 15.0f;
constexpr float ANGLE_MAX_IF_IS_MANY = 35.0f;
constexpr Vector3 INIT_VELOCITY_VAULE{0.0f, 5.0f, 0.0f};
constexpr float WHOLE_ITEM_FORCE_FACTOR = DropItemEmitter::DEFAULT_FORCE_FACTOR * 3.0f;

struct EmitterState {
    std::function<float()> onGetStat;
};

/// Only the buff sizes the bonus. The stat pays out when the cargo is brought home, and here earns a token 1.
int MeatBonus(int total) {
    const auto& onGetStat = Global<EmitterState>().onGetStat;
    const float buff = RewardBuffManager::GetBuffValue(ERewardBuffType::MeatAmount);
    const float stat = onGetStat ? onGetStat() : 1.0f;
    // Buff 1.2, stat 1 and total 10 give 2. Buff 1 with stat 1.5 passes this test too, and its
    // rounded 0 is raised to 1.
    if (buff + stat - 1.0f <= 1.0f) return 0;
    return std::max(1, Math::RoundToInt((buff - 1.0f) * static_cast<float>(total)));
}

void Throw(Item& item, Vector3 center, float maxAngle, float forceFactor) {
    const float aboutX = Random::Range(-maxAngle, maxAngle);
    const float aboutZ = Random::Range(-maxAngle, maxAngle);
    const Vector3 direction = Math::Euler(aboutX, 0.0f, aboutZ) * Math::UP;
    // Starts one unit from the centre along its own throw direction, so the pieces of a burst
    // don't all begin in one spot.
    item.GetTransform().SetPosition(center + direction);
    item.AddForceTorque(direction * forceFactor, direction, INIT_VELOCITY_VAULE);
}

/// A loose piece of that value, turned at random; null if the pool has none.
DropItem* TakePiece(EIngameObjectType type, int value) {
    IngameObject* object = IngameObjectPool::Get(type);
    auto* piece = dynamic_cast<DropItem*>(object);
    if (!piece) {
        // An object of another type goes back, or the pool would lose it.
        if (object) object->Return();
        return nullptr;
    }

    const Quaternion heading = Math::LookRotation(Random::OnUnitSphere());
    piece->GetTransform().SetRotation(heading * Math::AngleAxis(Random::Range(0.0f, 360.0f), Math::FORWARD));
    piece->GetTransform().SetLocalScale(Math::ONE);
    piece->SetScale(static_cast<float>(GrowthStep(UserData::Level())));
    // Loose and not yet absorbable: touching the ground changes that, so a piece can't be
    // collected in its first flight.
    piece->SetStackState(false, false);
    piece->SetCurrencyValue(value);
    return piece;
}

}  // namespace

void DropItemEmitter::EmitItemAsCornShape(const DropItemInfo& dropItemInfo, Vector3 center, float forceFactor,
                                          float lifeTime) {
    int pieceCount = 0;
    for (const DropItemObjInfo& pieces : dropItemInfo.ObjInfos()) pieceCount += pieces.Count();
    // Also guards the division and the modulo by the piece count.
    if (pieceCount <= 0) return;

    int total = dropItemInfo.TotalValue();
    // Chosen from the value before the bonus, so buffs never widen the cone.
    const float maxAngle = total > STD_IS_MANY ? ANGLE_MAX_IF_IS_MANY : ANGLE_MAX;
    if (dropItemInfo.Type() == EDropItemType::Meat) total = Math::SaturatingAdd(total, MeatBonus(total));

    // Total 14 over 4 pieces gives 4, 4, 3, 3. The countdown runs on across the groups, so the
    // leftover is handed out once.
    int remainder = total % pieceCount;
    for (const DropItemObjInfo& pieces : dropItemInfo.ObjInfos()) {
        for (int i = 0; i < pieces.Count(); ++i, --remainder) {
            DropItem* piece = TakePiece(pieces.Type(), total / pieceCount + (remainder > 0 ? 1 : 0));
            if (!piece) continue;
            // Only a negative time is passed on; otherwise the piece keeps its own wait before
            // sinking.
            if (lifeTime < 0.0f) piece->SetWaitTime(lifeTime);
            Throw(*piece, center, maxAngle, forceFactor);
        }
    }
}

void DropItemEmitter::EmitItemPositionOnly(Item* item, Vector3 center) {
    if (item) Throw(*item, center, ANGLE_MAX, WHOLE_ITEM_FORCE_FACTOR);
}

void DropItemEmitter::SetOnGetStat(std::function<float()> onGetStat) {
    Global<EmitterState>().onGetStat = std::move(onGetStat);
}

}  // namespace Tarnwick
