#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/transform.h"
#include "foundation/scene/object_argument.h"

/// Finds a view's widgets by a path of names such as "Top/Title".
namespace Quillane::UIComponentUtil {

/// The descendant at `path`. Only a missing `self` is logged.
Engine::Transform* FindChild(ObjectArgument self, std::string_view path);

void LogMissingObject(const std::type_info& type, std::string_view path);

/// The `T` on the descendant at `path`. A missing object is logged; an object without a `T` is not.
template <class T>
T* FindComponent(ObjectArgument self, std::string_view path) {
    const Engine::Transform* child = self != nullptr ? FindChild(self, path) : nullptr;
    if (child == nullptr) {
        LogMissingObject(typeid(T), path);
        return nullptr;
    }
    return child->GetComponent<T>();
}

}  // namespace Quillane::UIComponentUtil
