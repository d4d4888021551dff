#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Turns the pointer's downs, moves and ups into presses, clicks and drags of the objects under it.
class PointerDispatcher {
public:
    /// Delivers this frame's input.
    void Dispatch();

    /// The object whose `IPressHandler`s a press on `hit` would reach, or null.
    static SceneObject* FindPressTarget(SceneObject* hit);

private:
    void Press();
    void Move();
    void Release();

    PointerData _pointer;
    bool _isDown = false;
    bool _hasLeftPressPoint = false;
    Ref<SceneObject> _hit;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
};

}  // namespace Engine
