#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Tarnwick {

class TriggerReceiver;

/// A decoration that stirs while someone stands by it.
class AnimateObject : public Engine::Component {
public:
    static constexpr std::string_view STR_ENTERED_ANIMATE = "IsEntered";

private:
    void Start() override;
    void OnEnter(Engine::Collider* col);
    void OnExit(Engine::Collider* col);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<TriggerReceiver> _triggerReceiver;

    ENGINE_COMPONENT(AnimateObject, Engine::Component, _animator, _triggerReceiver)
};

}  // namespace Tarnwick
