#pragma once

#include <string_view>

#include "data/kinds/global_event_type.h"
#include "data/kinds/reward_type.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}

/// The titles and pictures of quests. A picture is looked for once; a missing row or file gives none.
namespace Tarnwick::QuestUIHelper {

std::string_view GetTitle(EGlobalEventType type);
Engine::Asset<Engine::Sprite> GetThumbnail(EGlobalEventType type, int param);
Engine::Asset<Engine::Sprite> GetRewardThumbnail(ERewardType kind, int param);

}  // namespace Tarnwick::QuestUIHelper
