/*
 * Takes bytes, numbers and texts off the front of a view without copying them, so what it returns
 * is valid only as long as the caller's bytes. As a failure is kept, a caller can make several
 * reads and ask `Failed` once.
 */
#include "engine/core/byte_reader.h"

namespace Engine {

std::string_view ByteReader::Take(std::size_t size) {
    if (_failed || size > _bytes.size()) {
        Fail();
        return {};
    }
    const std::string_view taken = _bytes.substr(0, size);
    _bytes.remove_prefix(size);
    return taken;
}

std::uint64_t ByteReader::TakeNumber() {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::string_view byte = Take(1);
        if (byte.empty()) return 0;
        const auto value = static_cast<unsigned char>(byte[0]);
        // The bytes AC 02 give 300: 0x2C is 44, and 2 shifted by 7 adds 256.
        number |= static_cast<std::uint64_t>(value & 0x7f) << shift;
        if (!(value & 0x80)) return number;
    }
    // Ten bytes cover 64 bits, so a tenth that announces another is an error.
    Fail();
    return 0;
}

std::string_view ByteReader::TakeText() {
    const std::uint64_t size = TakeNumber();
    if (size > Left()) {
        Fail();
        return {};
    }
    return Take(static_cast<std::size_t>(size));
}

EMadeAheadFault ReadMadeAheadHead(ByteReader& reader, std::string_view mark, std::string_view digest) {
    if (reader.Take(mark.size()) != mark) return EMadeAheadFault::Damaged;
    const std::string_view madeFrom = reader.Take(digest.size());
    // Asked before comparing, so that a digest cut short counts as damaged and not as stale.
    if (reader.Failed()) return EMadeAheadFault::Damaged;
    return madeFrom == digest ? EMadeAheadFault::None : EMadeAheadFault::Stale;
}

}  // namespace Engine
