#pragma once

#include <string>

#include "engine/core/random.h"

namespace Testing {

/// A copy of `bytes` damaged in one to a few ways: bytes flipped, cut out, repeated, swapped for tokens that readers
/// treat specially (brackets, aliases, huge numbers, lengths), or the whole cut short.
std::string Mutate(const std::string& bytes, Engine::RandomStream& chance);

}  // namespace Testing
