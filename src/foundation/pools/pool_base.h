#pragma once

#include <functional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/pools/untyped_pool.h"

namespace Quillane {

/// A pool of reusable items that hands out the most recently returned one first. `T` is an `Engine::Object`.
///
/// The pool does not own its items: the generator makes them, the terminator disposes of them, and the pool's owner
/// calls `Clear` when it is done.
template <class T>
class PoolBase : public UntypedPool {
public:
    /// Makes one item from the origin, or none.
    using Generator = std::function<T*(T* origin)>;
    using Terminator = std::function<void(T& item)>;

    /// Makes `capacity` items at once. Throws without a generator or a terminator, or on a negative capacity.
    PoolBase(T* origin, Generator generator, Terminator terminator, int capacity)
        : PoolBase(origin, std::move(generator), std::move(terminator)) {
        Fill(capacity);
    }

    /// The template handed to the generator.
    T* Origin() const { return _origin; }

    /// A ready item, else a new one. None if it cannot be made, or if the pool is full and may not grow.
    T* Get(bool increaseCapacity = true) { return static_cast<T*>(GetItem(increaseCapacity)); }

    /// Orders the ready items by a three-way comparison; the greatest is handed out next.
    void SortInactives(const std::function<int(T&, T&)>& comparison) {
        SortItems(
            [&](Engine::Object& a, Engine::Object& b) { return comparison(static_cast<T&>(a), static_cast<T&>(b)); });
    }

    /// Live views of the items, as `T*`. The pool must not change during a walk; use a clone for that.
    auto GetActives() const { return View(Actives()); }
    auto GetInactives() const { return View(Inactives()); }
    std::vector<T*> CloneActives() const { return Clone(Actives()); }
    std::vector<T*> CloneInactives() const { return Clone(Inactives()); }

protected:
    /// For a subclass, which calls `Fill` in its own constructor: before that, its hooks would not be reached.
    PoolBase(T* origin, Generator generator, Terminator terminator)
        : _origin(origin), _generator(std::move(generator)), _terminator(std::move(terminator)) {
        if (!_generator) {
            throw std::invalid_argument("PoolBase : generator is null");
        }
        if (!_terminator) {
            throw std::invalid_argument("PoolBase : terminator is null");
        }
    }

    void Fill(int capacity) {
        Resize(capacity);
        Prepare(capacity, false);
    }

    // Each runs before the item's own hook of the same name.
    virtual void OnGenerate([[maybe_unused]] T& item) {}
    virtual void OnGet([[maybe_unused]] T& item) {}
    virtual void OnReturn([[maybe_unused]] T& item) {}
    virtual void OnTerminate([[maybe_unused]] T& item) {}

private:
    static auto View(const std::vector<Item>& items) {
        return items | std::views::filter([](const Item& item) { return item != nullptr; }) |
               std::views::transform([](const Item& item) { return static_cast<T*>(item.Get()); });
    }

    static std::vector<T*> Clone(const std::vector<Item>& items) {
        auto view = View(items);
        return {view.begin(), view.end()};
    }

    Engine::Object* MakeItem() final { return _generator(_origin); }
    void DisposeItem(Engine::Object& item) final { _terminator(static_cast<T&>(item)); }

    void RunPoolHook(EEvent event, Engine::Object& item) final {
        switch (event) {
            case EEvent::Generate: return OnGenerate(static_cast<T&>(item));
            case EEvent::Get: return OnGet(static_cast<T&>(item));
            case EEvent::Return: return OnReturn(static_cast<T&>(item));
            case EEvent::Terminate: return OnTerminate(static_cast<T&>(item));
        }
    }

    Engine::Ref<T> _origin;
    Generator _generator;
    Terminator _terminator;
};

}  // namespace Quillane
