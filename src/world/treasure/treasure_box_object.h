#pragma once

#include <functional>
#include <string_view>

#include "characters/items/item.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Tarnwick {

class TreasureBoxOpenGage;
class TriggerReceiver;

/// A box in the field, which opens when the dinosaur has stood by it for a moment.
///
/// It is an `Item` so that a boss can throw it like a drop, but it is never pooled.
class TreasureBoxObject : public Item {
public:
    /// Only the first call acts. The callbacks say that it has opened, that it has closed for good, and that the
    /// dinosaur has begun or given up opening it; `tryBoxOpen` is asked throughout whether it may open.
    void Init(std::function<void()> onCoolTimeAction, std::function<void()> onReleaseAction,
              std::function<void(bool)> onCollisionAction, std::function<bool()> tryBoxOpen);
    /// Plays the closing and then releases the box.
    void CloseBox();
    void Release();
    void DestroyBox();

private:
    static constexpr std::string_view ANIM_BOX_OPEN = "Treasure_chest_open";
    static constexpr std::string_view ANIM_BOX_CLOSE = "close";

    void OnEnterPlayer(Engine::Collider* col);
    void OnExitPlayer(Engine::Collider* col);
    Engine::Routine Co_Open();
    Engine::Routine Co_Close();
    void HideGage();
    void GiveUpOpening();

    Engine::Ref<Engine::Animator> _boxAnim;
    float _openTime = 1.0f;
    float _closeTime = 1.0f;
    Engine::OptionalRef<TriggerReceiver> _triggerReceiver;
    Engine::Ref<TreasureBoxOpenGage> _gageUI;

    std::function<void()> _onCoolTimeAction;
    std::function<void()> _onReleaseAction;
    std::function<void(bool)> _onCollisionAction;
    std::function<bool()> _tryBoxOpen;
    Engine::RoutineHandle _coOpen;
    Engine::RoutineHandle _coClose;
    bool _isInit = false;
    bool _isOpen = false;

    ENGINE_COMPONENT(TreasureBoxObject, Item, _boxAnim, _openTime, _closeTime, _triggerReceiver, _gageUI)
};

}  // namespace Tarnwick
