#pragma once

#include <functional>
#include <utility>

#include "engine/scene/scene.h"
#include "foundation/pools/pool_base.h"

namespace Quillane {

/// A pool of components. A returned item's object is hidden and a terminated one's is destroyed; showing an item again
/// is up to the caller or the item's `OnGet`.
template <class T>
class ObjectPool final : public PoolBase<T> {
public:
    /// Whether returning an item hides its object.
    bool InactiveObject = true;

    ObjectPool(T* origin, typename PoolBase<T>::Generator generator, int capacity)
        : PoolBase<T>(origin, std::move(generator), [](T& item) { Engine::Destroy(&item.GetObject()); }) {
        this->Fill(capacity);
    }

    /// Its items are copies of `origin` under `initParent`, with the origin's name and local pose.
    ObjectPool(T* origin, Engine::Transform* initParent, int capacity) : ObjectPool(origin, initParent, {}, capacity) {}

    /// The same, with `initializer` called on each new copy.
    ObjectPool(T* origin, Engine::Transform* initParent, std::function<void(T&)> initializer, int capacity)
        : ObjectPool(origin, Copier{initParent, std::move(initializer)}, capacity) {}

private:
    struct Copier {
        Engine::Ref<Engine::Transform> parent;
        std::function<void(T&)> initializer;

        T* operator()(T* origin) const {
            T* const copy = Engine::Instantiate(*Engine::Ref(origin), parent.Get());
            if (initializer) {
                initializer(*copy);
            }
            return copy;
        }
    };

    void OnReturn(T& item) override {
        if (InactiveObject) {
            item.GetObject().SetActive(false);
        }
    }
};

}  // namespace Quillane
