#pragma once

#include "engine/core/ref.h"

namespace Quillane {

/// The face of a pool through which an item hands itself back. An object that is not the pool's is ignored.
class IPoolBase : public Engine::Object {
public:
    virtual bool Contains(const Engine::Object* item) const = 0;
    /// Makes an item that is out ready again.
    virtual void Return(Engine::Object* item) = 0;
    /// Removes an item for good; the capacity stays.
    virtual void Terminate(Engine::Object* item) = 0;
};

/// For a pooled item that wants to know its pool and hear what happens to it.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    /// Set from just before `OnGenerate` until just after `OnTerminate`.
    const Engine::Ref<IPoolBase>& OwnPool() const { return _ownPool; }
    void SetOwnPool(IPoolBase* pool) { _ownPool = pool; }

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    /// Also runs on a new item that is put in stock.
    virtual void OnReturn() {}
    virtual void OnTerminate() {}

private:
    Engine::Ref<IPoolBase> _ownPool;
};

}  // namespace Quillane
