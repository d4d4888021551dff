/*
 * Declares a trigger range that overrides the receiver's hooks to drive an optional outline, dark
 * after `Init` and lit by characters.
 */
#pragma once

#include "session/triggers/trigger_receiver.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tarnwick {

/// A range whose ring lights up while a living character is inside.
class TriggerReceiver_AttackRange : public TriggerReceiver {
public:
    void EnableOutline(bool isEnabled);
    void SetScale(float factor);

private:
    void OnInit() override { EnableOutline(false); }
    void OnRelease() override { _outline = nullptr; }
    // An arrival is handled as a stay, so the ring lights at once and not only with the first stay
    // message.
    void OnTriggerEnterProcess(Engine::Collider* collider) override { OnTriggerStayProcess(collider); }
    void OnTriggerStayProcess(Engine::Collider* collider) override;
    void OnTriggerExitProcess(Engine::Collider* collider) override;

    Engine::OptionalRef<Engine::SpriteRenderer> _outline;

    ENGINE_COMPONENT(TriggerReceiver_AttackRange, TriggerReceiver, _outline)
};

}  // namespace Tarnwick
