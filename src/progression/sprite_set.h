#pragma once

#include <string_view>
#include <vector>

#include "data/kinds/ally_rarity_type.h"
#include "data/kinds/currency_type.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick {

/// A template's background for one rarity.
struct BGInfo {
    EAllyRarityType RarityType = EAllyRarityType::Unknown;
    Engine::Asset<Engine::Sprite> Sprite;

    ENGINE_FIELDS(BGInfo, RarityType, Sprite)
};

/// A template's icon for one currency.
struct CurrencyInfo {
    ECurrencyType CurrencyType = ECurrencyType::Unknown;
    Engine::Asset<Engine::Sprite> Sprite;

    ENGINE_FIELDS(CurrencyInfo, CurrencyType, Sprite)
};

/// Pictures by kind, made from a template's list.
template <class Key>
class SpriteSet {
public:
    /// The first picture of a kind stays; `onRepeat` hears each kind that is listed again.
    template <class Info, class OnRepeat>
    void Build(const std::vector<Info>& infos, Key Info::* key, OnRepeat onRepeat) {
        _sprites.clear();
        for (const Info& info : infos) {
            if (!_sprites.try_emplace(info.*key, info.Sprite).second) onRepeat(info.*key);
        }
    }

    bool IsEmpty() const { return _sprites.empty(); }

    /// None for a kind that is not listed.
    Engine::Asset<Engine::Sprite> Find(Key key) const {
        const auto* sprite = _sprites.TryGet(key);
        return sprite ? *sprite : nullptr;
    }

private:
    Engine::OrderedMap<Key, Engine::Asset<Engine::Sprite>> _sprites;
};

/// These log an empty list and a kind that is listed twice, naming `owner`.
SpriteSet<EAllyRarityType> MakeBackgroundSet(const std::vector<BGInfo>& infos, std::string_view owner);
SpriteSet<ECurrencyType> MakeIconSet(const std::vector<CurrencyInfo>& infos, std::string_view owner);

}  // namespace Tarnwick
