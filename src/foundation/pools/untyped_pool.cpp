#include "foundation/pools/untyped_pool.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Quillane {
namespace {

constexpr int MIN_STORAGE = 4;

/// False if `action` threw.
bool Survive(const auto& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return false;
    }
}

}  // namespace

int UntypedPool::GetOptimalCapacity(int count) {
    const unsigned power = std::bit_ceil(static_cast<unsigned>(std::max(count, MIN_STORAGE)));
    return static_cast<int>(std::min<unsigned>(power, Limit));
}

bool UntypedPool::Contains(const Engine::Object* item) const {
    return _activeSlots.contains(const_cast<Engine::Object*>(item));
}

Engine::Object* UntypedPool::GetItem(bool increaseCapacity) {
    while (!_inactives.empty() && !_inactives.back()) {
        DiscardInactivesFrom(_inactives.size() - 1);
    }
    Item item;
    if (!_inactives.empty()) {
        item = std::move(_inactives.back());
        _inactives.pop_back();
    } else {
        if (increaseCapacity && EmptyCount() <= 0) {
            Grow(1);
        }
        item = EmptyCount() > 0 ? CreateItem() : nullptr;
    }
    if (item) {
        _activeSlots[item] = _actives.size();
        _actives.push_back(item);
        RunEvent(EEvent::Get, item);
    }
    return item;
}

void UntypedPool::Return(Engine::Object* item) {
    if (TakeFromActives(item)) {
        Stock(item);
    }
}

void UntypedPool::ReturnAll() {
    // Over a copy: hiding one item can make it, or another, return itself.
    for (const Item& item : std::vector(_actives)) {
        if (TakeFromActives(item)) {
            Stock(item);
        }
    }
}

void UntypedPool::Terminate(Engine::Object* item) {
    const Item held = item;
    if (TakeFromActives(held)) {
        RunEvent(EEvent::Return, held);
        Discard(held);
    } else if (std::erase(_inactives, held) > 0) {
        Discard(held);
    }
}

void UntypedPool::Prepare(int count, bool increaseCapacity) {
    if (count <= 0) {
        return;
    }
    if (increaseCapacity && EmptyCount() < count) {
        Grow(count);
    }
    if (EmptyCount() < count) {
        return;
    }
    _inactives.reserve(static_cast<std::size_t>(GetOptimalCapacity(InactiveCount() + count)));
    for (int made = 0; made < count; ++made) {
        if (const Item item = CreateItem()) {
            Stock(item);
        }
    }
}

void UntypedPool::Resize(int capacity, bool trimExcess) {
    if (capacity < 0) {
        throw std::out_of_range("capacity");
    }
    if (capacity > Limit) {
        Engine::Log::Info(Engine::Text::Format("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit",
                                               capacity, Limit));
        return;
    }
    if (capacity < ActiveCount() || std::exchange(_capacity, capacity) <= capacity) {
        return;
    }
    DiscardInactivesFrom(static_cast<std::size_t>(std::min(capacity - ActiveCount(), InactiveCount())));
    if (trimExcess) {
        TrimExcess();
    }
}

void UntypedPool::Clear(bool trimExcess) {
    for (const Item& item : std::vector(_actives)) {
        if (TakeFromActives(item)) {
            RunEvent(EEvent::Return, item);
            Discard(item);
        }
    }
    DiscardInactivesFrom(0);
    if (trimExcess) {
        TrimExcess();
    }
}

void UntypedPool::SortItems(const std::function<int(Engine::Object&, Engine::Object&)>& comparison) {
    DropDestroyedInactives();
    std::ranges::stable_sort(_inactives, [&](const Item& a, const Item& b) { return comparison(*a, *b) < 0; });
}

void UntypedPool::TrimExcess() {
    _actives.shrink_to_fit();
    _activeSlots.rehash(0);
    _inactives.shrink_to_fit();
    _inactives.reserve(static_cast<std::size_t>(GetOptimalCapacity(InactiveCount())));
}

bool UntypedPool::RunEvent(EEvent event, const Item& item) {
    if (!item) {
        return true;
    }
    return Survive([&] {
        auto* const listener = dynamic_cast<IPoolObject*>(item.Get());
        if (listener != nullptr && event == EEvent::Generate) {
            listener->SetOwnPool(this);
        }
        RunPoolHook(event, *item);
        if (listener == nullptr || !item) {
            return;
        }
        switch (event) {
            case EEvent::Generate: return listener->OnGenerate();
            case EEvent::Get: return listener->OnGet();
            case EEvent::Return: return listener->OnReturn();
            case EEvent::Terminate: listener->OnTerminate(); return listener->SetOwnPool(nullptr);
        }
    });
}

UntypedPool::Item UntypedPool::CreateItem() {
    Item item;
    Survive([&] { item = MakeItem(); });
    if (!item) {
        return nullptr;
    }
    _activeSlots.emplace(item, NOT_ACTIVE);
    if (!RunEvent(EEvent::Generate, item) || !item) {
        Discard(item);
        return nullptr;
    }
    return item;
}

void UntypedPool::Grow(int extra) {
    Resize(Engine::Math::SaturatingAdd(_capacity, extra));
}

bool UntypedPool::TakeFromActives(const Item& item) {
    const auto entry = _activeSlots.find(item);
    if (entry == _activeSlots.end() || entry->second == NOT_ACTIVE) {
        return false;
    }
    _activeSlots[_actives.back()] = entry->second;
    _actives[entry->second] = _actives.back();
    _actives.pop_back();
    entry->second = NOT_ACTIVE;
    return true;
}

void UntypedPool::Stock(const Item& item) {
    RunEvent(EEvent::Return, item);
    if (item) {
        _inactives.push_back(item);
    } else {
        Discard(item);
    }
}

void UntypedPool::Discard(const Item& item) {
    _activeSlots.erase(item);
    RunEvent(EEvent::Terminate, item);
    if (item) {
        Survive([&] { DisposeItem(*item); });
    }
}

void UntypedPool::DiscardInactivesFrom(std::size_t first) {
    const std::vector<Item> leaving(_inactives.begin() + static_cast<std::ptrdiff_t>(first), _inactives.end());
    _inactives.resize(first);
    for (const Item& item : leaving) {
        Discard(item);
    }
}

void UntypedPool::DropDestroyedInactives() {
    const auto destroyed = std::ranges::stable_partition(_inactives, [](const Item& item) { return item != nullptr; });
    DiscardInactivesFrom(_inactives.size() - destroyed.size());
}

}  // namespace Quillane
