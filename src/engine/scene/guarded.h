#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Engine {

/// Logs the exception being handled, with the component's type and place.
void LogCurrentException(const Component& component);

/// How the engine calls into a component: an exception is logged and goes no further.
template <class Callback>
void CallGuarded(const Component& component, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogCurrentException(component);
    }
}

}  // namespace Engine
