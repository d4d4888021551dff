/*
 * Turns a template's list of pictures into a lookup by rarity or currency, logging faulty lists
 * under the owner's name and still returning a usable set.
 */
#include "progression/sprite_set.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Log;
using Engine::Text::Format;

SpriteSet<EAllyRarityType> MakeBackgroundSet(const std::vector<BGInfo>& infos, std::string_view owner) {
    // An empty list is only logged. The set is then empty too, and Find returns none for every
    // rarity.
    if (infos.empty()) Log::Error(Format("[{0}] 배경 리스트가 비어 있습니다.", owner));
    SpriteSet<EAllyRarityType> backgrounds;
    // Capturing by reference holds because Build calls the lambda only while it runs.
    backgrounds.Build(infos, &BGInfo::RarityType, [&](EAllyRarityType rarity) {
        Log::Error(Format("[{0}] 배경 리스트에 중복된 등급({1})이 있습니다.", owner, rarity));
    });
    return backgrounds;
}

SpriteSet<ECurrencyType> MakeIconSet(const std::vector<CurrencyInfo>& infos, std::string_view owner) {
    if (infos.empty()) Log::Warning(Format("[{0}] 아이콘 리스트가 비어 있습니다.", owner));
    SpriteSet<ECurrencyType> icons;
    icons.Build(infos, &CurrencyInfo::CurrencyType,
                [&](ECurrencyType type) { Log::Error(Format("[{0}] 이미 추가한 타입({1})입니다.", owner, type)); });
    return icons;
}

}  // namespace Tarnwick
