#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "foundation/logging/log_printer.h"
#include "foundation/text/type_name.h"

namespace Quillane {

/// Picks one of several distinct items, each with a chance in proportion to its weight. A refused change is logged.
template <class T>
class WeightedRandomPicker {
public:
    /// An item of weight 0 is held but never picked.
    void Add(T item, double weight) {
        if (Find(item) != _entries.end()) {
            LOG.Error("item({0})은 이미 포함되어있습니다.", Describe(item));
        } else if (!(weight >= 0.0)) {
            LOG.Error("가중치({0})를 0보다 작게 둘 수 없습니다.", weight);
        } else {
            _entries.push_back({std::move(item), weight});
            _sumOfWeights += weight;
        }
    }

    void ModifyWeight(const T& item, double weight) {
        if (const auto entry = Find(item); entry == _entries.end()) {
            LOG.Error("item({0})은 포함되어있지 않습니다.", Describe(item));
        } else if (!(weight >= 0.0)) {
            LOG.Error("가중치({0})를 0보다 작게 수정할 수 없습니다.", weight);
        } else {
            entry->weight = weight;
            Resum();
        }
    }

    void Remove(const T& item) {
        if (const auto entry = Find(item); entry == _entries.end()) {
            LOG.Error("item({0})은 포함되어 있지 않습니다.", Describe(item));
        } else {
            _entries.erase(entry);
            Resum();
        }
    }

    void Clear() {
        _entries.clear();
        _sumOfWeights = 0.0;
    }

    /// A random item, or `T()` when nothing has any weight.
    T RandomPick() {
        constexpr int FRACTION_BITS = 53;
        const double unit = static_cast<double>(_randInst.Next() >> (64 - FRACTION_BITS)) / (1ULL << FRACTION_BITS);
        return RandomPick(unit * _sumOfWeights);
    }

    /// The item at `rand` when the weights are laid end to end; `T()` from their sum upwards.
    T RandomPick(double rand) const {
        double total = 0.0;
        for (const Entry& entry : _entries) {
            total += entry.weight;
            if (total > std::max(rand, 0.0)) {
                return entry.item;
            }
        }
        return T();
    }

private:
    static constexpr LogClassPrinter LOG{"WeightedRandomPicker", "acs463"};

    struct Entry {
        T item;
        double weight;
    };

    static std::string Describe([[maybe_unused]] const T& item) {
        if constexpr (std::convertible_to<T, Engine::Text::Argument>) {
            return Engine::Text::ToString(item);
        } else {
            return FullTypeName(typeid(std::remove_pointer_t<T>));
        }
    }

    auto Find(const T& item) { return std::ranges::find(_entries, item, &Entry::item); }

    /// Subtracting would let rounding leave the sum above the weights, and a draw could then miss every item.
    void Resum() {
        _sumOfWeights = 0.0;
        for (const Entry& entry : _entries) {
            _sumOfWeights += entry.weight;
        }
    }

    std::vector<Entry> _entries;
    double _sumOfWeights = 0.0;
    /// Seeded from the shared generator without advancing it, so that a run's seed decides the picks too.
    Engine::RandomStream _randInst{Engine::Random::State().Next()};
};

}  // namespace Quillane
