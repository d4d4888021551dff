/*
 * Indexes the model's effect points by kind on initialisation, so that look-ups go to a map and
 * not through the list, and scales the model by steps of the player's level.
 */
#include "characters/allies/ally_unit_model.h"

#include "characters/growth.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "session/pools/effect_type.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("AllyUnitModel", "D215CF");

}  // namespace

ENGINE_REGISTER(AllyUnitModel)

void AllyUnitModel::OnInit() {
    _effectTfSet.clear();
    for (const EffectTransform& point : _effectTfs) {
        // The first point of a kind wins: `try_emplace` leaves its entry as it is, and the
        // duplicate is only logged.
        const bool isNew = _effectTfSet.try_emplace(point.Type, point.Transform).second;
        if (!isNew) LOG.Log("이미 포함된 타입입니다. type : {0}", point.Type);
    }
}

Engine::Transform* AllyUnitModel::GetEffectTransform(EEffectType type) const {
    const auto found = _effectTfSet.find(type);
    if (found != _effectTfSet.end()) return found->second;
    LOG.Error("할당하지 않은 타입의 트랜스폼을 찾으려고 시도햇습니다. Type : {0}", type);
    return nullptr;
}

void AllyUnitModel::ChangeScaleByPlayerLevel(int level) {
    // The step must be 0, 1 or 2, as `at` throws beyond the table; step 1 gives 1.5.
    ChangeScale(LEVEL_UP_SCALES.at(GrowthStep(level)), true);
}

}  // namespace Tarnwick
