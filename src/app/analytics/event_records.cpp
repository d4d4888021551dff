/*
 * Builds the names under which stages, design events and funnel steps are reported. The
 * constructors only store what the caller knows; missing types and worlds stay empty until
 * StageName or WorldName fills the gap from the current settings.
 */
#include "app/analytics/event_records.h"

#include "app/analytics/analytics_sender.h"
#include "app/analytics/analytics_v2_settings.h"
#include "engine/core/text.h"

namespace Quillane {

namespace Text = Engine::Text;

// A new failing operation has to be added here as well as to the enum, or it will not count as a
// failure.
bool AdEvent::IsFailure() const {
    using enum EAdOperation;
    return Operation == FailedToLoad || Operation == FailedToStart || Operation == FailedToShow ||
           Operation == FailedToComplete;
}

StageKey::StageKey(int stageId) : StageId(stageId) {}

StageKey::StageKey(int worldId, int stageId, OptionalText stateName)
    : WorldId(worldId), StageId(stageId), StateName(std::move(stateName)) {}

StageKey::StageKey(std::string stageType, int stageId) : StageType(std::move(stageType)), StageId(stageId) {}

StageKey::StageKey(std::string worldType, int worldId, std::string stageType, int stageId, OptionalText stateName)
    : WorldType(std::move(worldType)),
      WorldId(worldId),
      StageType(std::move(stageType)),
      StageId(stageId),
      StateName(std::move(stateName)) {}

std::string StageKey::StageName(std::string_view idFormat) const {
    // Looked up on each call, so the same key can give another name once the settings asset has
    // loaded.
    const std::string& prefix = AnalyticsSender::Settings().StageSettings().Prefix_Stage();
    // With the default prefixes, {1, 3} gives "stage_3" and {"Zone", 3} gives "Zone_3".
    return StageType.value_or(prefix) + "_" + Text::ToString(StageId, idFormat);
}

std::string StageKey::WorldName(std::string_view idFormat) const {
    const std::string& prefix = AnalyticsSender::Settings().StageSettings().Prefix_World();
    // For {1, 3} this is "world_1" by default; for {"Zone", 3}, which has no world, it is
    // "world_0".
    return WorldType.value_or(prefix) + "_" + Text::ToString(WorldId.value_or(0), idFormat);
}

DesignEventName::DesignEventName(std::string eventName) : EventName(std::move(eventName)) {}

DesignEventName::DesignEventName(std::string category, std::string eventName)
    : Categories{std::move(category)}, EventName(std::move(eventName)) {}

DesignEventName::DesignEventName(std::string mainCategory, std::string subCategory, std::string eventName)
    : Categories{std::move(mainCategory), std::move(subCategory)}, EventName(std::move(eventName)) {}

DesignEventName::DesignEventName(std::string mainCategory, std::string subCategory1, std::string subCategory2,
                                 std::string eventName)
    : Categories{std::move(mainCategory), std::move(subCategory1), std::move(subCategory2)},
      EventName(std::move(eventName)) {}

std::string DesignEventName::Id() const {
    std::string id;
    // {"Shop", "gem", "pack1"} gives "Shop:gem:pack1", and a name without categories stands alone.
    // Nothing is escaped, so a ":" inside a part reads as one more level.
    for (const std::string& category : Categories) {
        id += category + ":";
    }
    return id + EventName;
}

std::string FunnelStep::Id() const {
    // The log text goes between category and action, and a ":" in it would add a part to the id.
    return Text::Format("{0}:{1}:{2}", Category, EventLog, Action);
}

}  // namespace Quillane
