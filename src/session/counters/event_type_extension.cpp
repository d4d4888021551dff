/*
 * Turns the integer parameter of a counted event into text, once as part of a picture's path and
 * once as words to show. Both functions switch on the event kind, because the same number can be
 * an enemy type, a building id, a currency or an ability. The path version handles only the kinds
 * that need different text there and passes the rest to the description version, so a kind added
 * to the latter gets a path as well.
 */
#include "session/counters/event_type_extension.h"

#include "data/kinds/ability_type.h"
#include "data/kinds/currency_type.h"
#include "data/records/building_records.h"
#include "data/records/enemy_records.h"
#include "data/statics/data_base.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick::EventTypeExtension {

using namespace Engine;
using Quillane::DataBase;

namespace {

constexpr std::string_view NEST = "Nest";

// An id without a record gives an empty name and no log entry, while the path version reports it.
std::string BuildingName(int id) {
    const auto* building = DataBase::Get<BuildingData>(id);
    return building ? building->name : "";
}

}  // namespace

std::string GetParamAsPathIdStr(EGlobalEventType type, int param) {
    switch (type) {
        // The path takes the enumerator's own name and the description takes the name in the
        // enemy's record, so renaming an enumerator changes the path but not the words.
        case EGlobalEventType::Kill_SpecificEnemy: return EnumName(static_cast<EEnemyType>(param));
        case EGlobalEventType::Build: {
            const auto* building = DataBase::Get<BuildingData>(param);
            if (!building) {
                Log::Error(Text::Format("BuildingData not found for id. Param : {0}", param));
                return "";
            }
            // All nests share one picture.
            return building->name.find(NEST) != std::string::npos ? std::string(NEST) : building->name;
        }
        default: return GetParamAsDescStr(type, param);
    }
}

std::string GetParamAsDescStr(EGlobalEventType type, int param) {
    switch (type) {
        case EGlobalEventType::Collect: return EnumName(static_cast<ECurrencyType>(param));
        case EGlobalEventType::Upgrade_SpecificAbility: return EnumName(static_cast<EAbilityType>(param));
        case EGlobalEventType::Move_to_Building:
        case EGlobalEventType::Build: return BuildingName(param);
        case EGlobalEventType::Kill_SpecificEnemy: {
            const EnemyUnitData* enemy = EnemyUnitData::GetDataByModelType(param);
            return enemy ? enemy->name : "";
        }
        default: return "";
    }
}

}  // namespace Tarnwick::EventTypeExtension
