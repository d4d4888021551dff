/*
 * Gives the shared pool templates what is particular to effects: the kinds, the element type, the
 * names and the path format.
 */
#pragma once

#include "session/pools/effect_object.h"
#include "session/pools/kind_pool.h"

namespace Tarnwick {

/// The stock of one kind of effect.
class EffectPoolElement : public ObjectPoolElement<EffectObject> {
    ENGINE_COMPONENT(EffectPoolElement, Engine::Component, _prefab, _capacity)
};

/// Hands out effects: `EffectPool::Get(kind)`.
class EffectPool : public KindPool<EffectPool, EEffectType, EffectPoolElement> {
public:
    static constexpr std::string_view NAME = "EffectPool";
    static constexpr std::string_view PATH_NAME = "Pool/Effect";
    // With `PATH_NAME` and the kind `Bite` filled in, this gives `Pool/Effect/Pool_Bite`, so
    // renaming a kind changes its path.
    static constexpr std::string_view ELEMENT_PATH_FORMAT = "{0}/Pool_{1}";

    const std::vector<EEffectType>& Kinds() const { return _effectTypes; }

private:
    std::vector<EEffectType> _effectTypes;

    ENGINE_COMPONENT(EffectPool, Engine::Component, _effectTypes)
};

}  // namespace Tarnwick
