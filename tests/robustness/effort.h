#pragma once

#include <cstdint>
#include <cstdlib>

namespace Testing {

/// These tests have a short form for CI, and a full one that runs when TARNWICK_THOROUGH is set.
inline bool IsThorough() {
    return std::getenv("TARNWICK_THOROUGH") != nullptr;
}

template <class T>
T ShortOrFull(T shortForm, T fullForm) {
    return IsThorough() ? fullForm : shortForm;
}

/// What all their chance follows from. Set TARNWICK_SEED to go looking for new faults.
inline std::uint64_t ChosenSeed() {
    const char* text = std::getenv("TARNWICK_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

}  // namespace Testing
