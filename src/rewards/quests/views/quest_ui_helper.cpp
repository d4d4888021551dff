/*
 * Looks up titles and pictures for quests and rewards. Both picture functions go through one
 * template, which finds the view row of a kind, builds a path from it and loads the sprite through
 * a cache that they share.
 */
#include "rewards/quests/views/quest_ui_helper.h"

#include <string>
#include <unordered_map>

#include "data/records/quest_records.h"
#include "data/records/reward_records.h"
#include "data/statics/data_base.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "session/counters/event_type_extension.h"
#include "session/economy/reward.h"

namespace Tarnwick::QuestUIHelper {

using namespace Engine;

namespace {

struct QuestSprites {
    std::unordered_map<std::string, Asset<Sprite>> byPath;
};

// `paramAsText` turns the parameter into the text that goes into the path, and is called only for
// rows that ask for it.
template <class ViewData, class Kind>
Asset<Sprite> GetSprite(Kind kind, int param, std::string (*paramAsText)(Kind, int)) {
    const auto* view = Quillane::DataBase::Get<ViewData>(static_cast<int>(kind));
    if (!view) return nullptr;
    // With the flag set, a template `Icon/{0}` and a parameter text of `7` give `Icon/7`; without
    // it, the path is used as it stands.
    const std::string path = view->use_thumbnail_by_param ? Text::Format(view->thumbnail_path, paramAsText(kind, param))
                                                          : view->thumbnail_path;
    // The entry is made before the load, so a path whose load gives null stays in the map as null
    // and is not tried again.
    const auto [entry, isNew] = Global<QuestSprites>().byPath.try_emplace(path);
    if (isNew) entry->second = Resources::Load<Sprite>(path);
    return entry->second;
}

}  // namespace

std::string_view GetTitle(EGlobalEventType type) {
    return type == EGlobalEventType::Kill || type == EGlobalEventType::Kill_SpecificEnemy ? "Hunt" : "Quest";
}

Asset<Sprite> GetThumbnail(EGlobalEventType type, int param) {
    return GetSprite<QuestViewData>(type, param, &EventTypeExtension::GetParamAsPathIdStr);
}

Asset<Sprite> GetRewardThumbnail(ERewardType kind, int param) {
    return GetSprite<RewardViewData>(kind, param, &RewardTypeExtension::GetParamAsString);
}

}  // namespace Tarnwick::QuestUIHelper
