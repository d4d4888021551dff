#pragma once

#include "session/pools/kind_pool.h"
#include "session/pools/ui_pool_object.h"

namespace Tarnwick {

/// The stock of one kind of floating text, panel or marker.
class UIPoolElement : public ObjectPoolElement<UIPoolObject> {
    ENGINE_COMPONENT(UIPoolElement, Engine::Component, _prefab, _capacity)
};

/// Hands out floating texts, panels and markers: `UIPool::Get(kind)`.
class UIPool : public KindPool<UIPool, EUIPoolType, UIPoolElement> {
public:
    static constexpr std::string_view NAME = "UIPool";
    static constexpr std::string_view PATH_NAME = "Pool/UI";
    static constexpr std::string_view ELEMENT_PATH_FORMAT = "{0}/{1}";

    /// Parks the piece far off, so that it is not glimpsed in its old place when it is next taken.
    static void Return(EUIPoolType type, UIPoolObject* obj);

    const std::vector<EUIPoolType>& Kinds() const { return _uiPoolType; }

private:
    std::vector<EUIPoolType> _uiPoolType;

    ENGINE_COMPONENT(UIPool, Engine::Component, _uiPoolType)
};

}  // namespace Tarnwick
