#pragma once

#include <unordered_map>

#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

/// Finds the `Owner` behind a collider in one look-up. There is one table per owner type.
template <class Owner>
class ColliderRegistry {
public:
    /// Null for no collider, an unknown one, or an owner that has been destroyed.
    static Owner* Find(const Engine::Collider* collider) {
        const auto& owners = Engine::Global<State>().owners;
        const auto found = owners.find(collider);
        return found != owners.end() ? found->second.Get() : nullptr;
    }
    /// Re-points a collider that is already listed; ignores a missing one.
    static void Add(const Engine::Collider* collider, Owner* owner) {
        if (collider) Engine::Global<State>().owners.insert_or_assign(collider, owner);
    }
    static void Remove(const Engine::Collider* collider) { Engine::Global<State>().owners.erase(collider); }

private:
    struct State {
        std::unordered_map<const Engine::Collider*, Engine::Ref<Owner>> owners;
    };
};

}  // namespace Tarnwick
