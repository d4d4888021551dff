#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "foundation/pools/pool_object.h"

namespace Tarnwick {

/// The pooled pieces of the interface. The name is part of the pool's resource path.
enum class EUIPoolType : int {
    Unknown = -1,
    Pool_Damage = 0,
    Pool_Exp = 1,
    Pool_EnemyInfoPanel = 10,
    Pool_AreaMarker = 11,
};
ENGINE_ENUM(EUIPoolType, Unknown, Pool_Damage, Pool_Exp, Pool_EnemyInfoPanel, Pool_AreaMarker)

/// A piece of the interface that comes from `UIPool`.
class UIPoolObject : public Engine::Component, public Quillane::IPoolObject {
public:
    EUIPoolType PoolType() const { return _type; }

protected:
    EUIPoolType _type = EUIPoolType::Unknown;

    ENGINE_COMPONENT(UIPoolObject, Engine::Component, _type)
};

}  // namespace Tarnwick
