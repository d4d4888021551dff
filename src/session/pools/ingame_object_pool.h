/*
 * Fits the shared pool templates to drops and bullets, with their own names, kinds and path
 * format, and puts a null check in front of the shared return.
 */
#pragma once

#include "session/pools/ingame_object.h"
#include "session/pools/kind_pool.h"

namespace Tarnwick {

/// The stock of one kind of drop or bullet.
class IngameObjectPoolElement : public ObjectPoolElement<IngameObject> {
    ENGINE_COMPONENT(IngameObjectPoolElement, Engine::Component, _prefab, _capacity)
};

/// Hands out drops and bullets: `IngameObjectPool::Get(kind)`.
class IngameObjectPool : public KindPool<IngameObjectPool, EIngameObjectType, IngameObjectPoolElement> {
public:
    static constexpr std::string_view NAME = "IngameObjectPool";
    static constexpr std::string_view PATH_NAME = "Pool/IngameObject";
    // Has no `Pool_` before the kind, unlike the effects' format.
    static constexpr std::string_view ELEMENT_PATH_FORMAT = "{0}/{1}";

    // Hides the `Return` of `KindPool`, so calls through this class pass the null check first.
    static void Return(EIngameObjectType type, IngameObject* obj);

    const std::vector<EIngameObjectType>& Kinds() const { return _ingameObjectTypes; }

private:
    std::vector<EIngameObjectType> _ingameObjectTypes;

    ENGINE_COMPONENT(IngameObjectPool, Engine::Component, _ingameObjectTypes)
};

}  // namespace Tarnwick
