#pragma once

#include <memory>

#include "engine/core/log.h"
#include "foundation/pools/object_pool.h"

namespace Tarnwick {

/// The stock of one kind of pooled item. The items are its children while they are not out.
template <class T>
class ObjectPoolElement : public Engine::Component {
public:
    using Item = T;

    /// Makes the first items.
    void Init() {
        if (_pool) {
            Engine::Log::Info("[ObjectPoolElement] - [Init] 이미 Pool 인스턴스 존재합니다.");
            return;
        }
        const auto generate = [this](T* prefab) { return OnGenerate(prefab); };
        _pool = std::make_unique<Quillane::ObjectPool<T>>(_prefab.Get(), generate, _capacity);
    }

    /// Destroys every item, also those that are out.
    void Release() {
        if (!_pool) return;
        _pool->ReturnAll();
        _pool->Clear();
        _pool.reset();
    }

    /// An active item. When all are out, the stock grows by one.
    T* Get() {
        T* item = _pool ? _pool->Get(true) : nullptr;
        if (!item) {
            Engine::Log::Error("[ObjectPoolElement] - [Get] poolObject가 null입니다.");
            return nullptr;
        }
        item->GetObject().SetActive(true);
        return item;
    }

    void Return(T& item) {
        // Keeping the local pose stops an item from taking on the scale of each parent that it has had.
        Engine::Transform& transform = item.GetTransform();
        if (transform.Parent() != &GetTransform()) {
            const Engine::Vector3 position = transform.Position();
            transform.SetParent(&GetTransform(), false);
            transform.SetPosition(position);
        }
        if (_pool) _pool->Return(&item);
        item.GetObject().SetActive(false);
    }

    /// How many items it holds, out or not.
    int Capacity() const { return _pool ? _pool->Capacity() : 0; }

protected:
    Engine::Ref<T> _prefab;
    int _capacity = 20;

private:
    T* OnGenerate(const T* prefab) {
        if (!prefab) {
            Engine::Log::Error("[ObjectPoolElement] - [OnGenerate] prefab이 null입니다.");
            return nullptr;
        }
        return Engine::Instantiate(*prefab, &GetTransform());
    }

    std::unique_ptr<Quillane::ObjectPool<T>> _pool;
};

}  // namespace Tarnwick
