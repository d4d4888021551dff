#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace Quillane {

/// A parameter that takes a scene object or any component on it, by pointer or by `Ref`, or none.
class ObjectArgument {
public:
    ObjectArgument(std::nullptr_t) {}
    ObjectArgument(Engine::SceneObject* object) : _object(object) {}
    ObjectArgument(const Engine::Component* component)
        : _object(component != nullptr ? &component->GetObject() : nullptr) {}
    template <class T>
    ObjectArgument(const Engine::Ref<T>& target) : ObjectArgument(target.Get()) {}

    operator Engine::SceneObject*() const { return _object; }
    Engine::SceneObject* operator->() const { return _object; }

private:
    Engine::SceneObject* _object = nullptr;
};

}  // namespace Quillane
