#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// Reads the forms of our own that the game's build writes ahead (content trees, models), and fails for good at the
/// first thing that does not fit: after that, every read gives nothing and `Failed` says so. Records are read as this
/// processor holds them; both processors that the game runs on are little-endian.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    bool Failed() const { return _failed; }
    bool AtEnd() const { return _bytes.empty(); }
    std::size_t Left() const { return _bytes.size(); }
    void Fail() { _failed = true; }

    /// The next `size` bytes, or nothing if fewer are left.
    std::string_view Take(std::size_t size);

    /// A record copied whole.
    template <class T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        const std::string_view bytes = Take(sizeof value);
        if (!_failed) std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    /// Records led by their count as 32 bits; a count that the bytes left could not hold fails.
    template <class T>
    void GetAll(std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto count = Get<std::uint32_t>();
        if (_failed || count > _bytes.size() / std::max<std::size_t>(sizeof(T), 1)) return Fail();
        // Resizing fills the records with their defaults, which the copy then overwrites: a few percent of the
        // unpacking, the price of records that need not lie aligned in the bytes.
        values.resize(count);
        if (count > 0) std::memcpy(values.data(), Take(count * sizeof(T)).data(), count * sizeof(T));
    }

    /// A text led by its size as 32 bits.
    std::string GetText() { return std::string(Take(Get<std::uint32_t>())); }

    /// A whole number written seven bits to a byte, the lowest first, each byte but the last with its top bit set.
    std::uint64_t TakeNumber();
    /// A text led by its size as such a number.
    std::string_view TakeText();

private:
    std::string_view _bytes;
    bool _failed = false;
};

/// Why a form made ahead is not taken: its head names another form or version, or it was made from other bytes than
/// those it is to stand for (stale), or it does not read as its form (damaged).
enum class EMadeAheadFault { None, Stale, Damaged };

/// Reads the head that every form made ahead starts with, its mark and the digest of what it was made from, and
/// weighs it against the `mark` that this build writes and the `digest` of the bytes that it is to stand for.
EMadeAheadFault ReadMadeAheadHead(ByteReader& reader, std::string_view mark, std::string_view digest);

}  // namespace Engine
