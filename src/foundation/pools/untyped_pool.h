#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "foundation/pools/pool_object.h"

namespace Quillane {

/// The bookkeeping of a `PoolBase`, which is the same for every type of item.
///
/// An error in a hook is logged and the operation goes on. An item destroyed behind the pool's back (with its scene,
/// say) gets no hooks, and is dropped when the pool next comes to it.
class UntypedPool : public IPoolBase {
public:
    /// The largest capacity.
    static constexpr int Limit = 2147483591;

    /// The storage to reserve for `count` items: a power of two, from 4 up to `Limit`.
    static int GetOptimalCapacity(int count);

    /// The most items that the pool may hold, out and ready together.
    int Capacity() const { return _capacity; }
    int Count() const { return static_cast<int>(_activeSlots.size()); }
    int ActiveCount() const { return static_cast<int>(_actives.size()); }
    int InactiveCount() const { return static_cast<int>(_inactives.size()); }
    int AvailableCount() const { return Capacity() - ActiveCount(); }
    int EmptyCount() const { return Capacity() - Count(); }

    bool Contains(const Engine::Object* item) const override;
    void Return(Engine::Object* item) override;
    void Terminate(Engine::Object* item) override;
    void ReturnAll();

    /// Makes `count` more items ready, or none if they do not fit. Growing adds all of `count` to the capacity.
    void Prepare(int count, bool increaseCapacity = true);
    /// Shrinking terminates the most recently returned items, and is refused below the number that are out.
    /// A negative capacity throws `std::out_of_range`.
    virtual void Resize(int capacity, bool trimExcess = false);
    /// Terminates every item; the capacity stays.
    virtual void Clear(bool trimExcess = false);

protected:
    using Item = Engine::Ref<Engine::Object>;
    enum class EEvent { Generate, Get, Return, Terminate };

    Engine::Object* GetItem(bool increaseCapacity);
    const std::vector<Item>& Actives() const { return _actives; }
    const std::vector<Item>& Inactives() const { return _inactives; }
    void SortItems(const std::function<int(Engine::Object&, Engine::Object&)>& comparison);
    void TrimExcess();

private:
    static constexpr std::size_t NOT_ACTIVE = static_cast<std::size_t>(-1);

    virtual Engine::Object* MakeItem() = 0;
    virtual void DisposeItem(Engine::Object& item) = 0;
    virtual void RunPoolHook(EEvent event, Engine::Object& item) = 0;

    /// False if a hook threw.
    bool RunEvent(EEvent event, const Item& item);
    Item CreateItem();
    void Grow(int extra);
    bool TakeFromActives(const Item& item);
    void Stock(const Item& item);
    void Discard(const Item& item);
    void DiscardInactivesFrom(std::size_t first);
    void DropDestroyedInactives();

    std::vector<Item> _actives;
    std::vector<Item> _inactives;
    std::unordered_map<Item, std::size_t> _activeSlots;  ///< Every item, with its place in `_actives` if it is out.
    int _capacity = 0;
};

}  // namespace Quillane
