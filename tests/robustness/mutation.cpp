#include "robustness/mutation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace Testing {
namespace {

/// What a reader of text, JSON, YAML or binary lengths is most likely to trip on.
constexpr std::array<std::string_view, 24> TOKENS = {
    "[",    "]",    "{",    "}",   "\"",         ",",
    ":",    "&a ",  "*a",   "- ",  "\n  ",       std::string_view("\0", 1),
    "\xFF", "-1",   "0",    "1e9", "2147483648", "-1e308",
    "NaN",  "null", "true", "%s",  "\xC3\x28",   "\xFF\xFF\xFF\x7F"};

std::size_t Place(const std::string& bytes, Engine::RandomStream& chance) {
    return static_cast<std::size_t>(chance.Range(std::int64_t{0}, static_cast<std::int64_t>(bytes.size()) + 1));
}

void MutateOnce(std::string& bytes, Engine::RandomStream& chance) {
    const std::size_t at = Place(bytes, chance);
    const std::size_t length = std::min<std::size_t>(chance.Range(1, 64), bytes.size() - at);
    switch (chance.Range(0, 7)) {
        case 0:  // Flip the bits of a few bytes.
            for (std::size_t i = at; i < at + length && i < bytes.size(); i += chance.Range(1, 8)) {
                bytes[i] = static_cast<char>(bytes[i] ^ (1 << chance.Range(0, 8)));
            }
            break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(at, TOKENS[chance.Range(0, static_cast<int>(TOKENS.size()))]); break;
        case 3: bytes.replace(at, std::min<std::size_t>(length, 4), TOKENS[chance.Range(0, 24)]); break;
        case 4:  // Repeat a piece many times over, as a flood of rows or of nesting would.
            if (length > 0) {
                const std::string piece = bytes.substr(at, length);
                std::string copies;
                for (int copy = chance.Range(2, 2000); copy > 0; --copy) copies += piece;
                bytes.insert(at, copies);
            }
            break;
        case 5: bytes.resize(at); break;
        default:  // A random byte anywhere, which hits lengths and counts in binary files.
            if (!bytes.empty()) bytes[std::min(at, bytes.size() - 1)] = static_cast<char>(chance.Next());
            break;
    }
}

}  // namespace

std::string Mutate(const std::string& bytes, Engine::RandomStream& chance) {
    std::string mutated = bytes;
    for (int change = chance.Range(1, 4); change > 0; --change) MutateOnce(mutated, chance);
    return mutated;
}

}  // namespace Testing
