/*
 * Flattens a parsed tree into a byte string and rebuilds it. The bytes are the mark, the digest of
 * the source text, and then the nodes depth first, each parent before its children. Unpacking
 * checks the head against the same mark and digest before it builds any node, then reads the
 * fields in the order in which packing wrote them, so the two walks must change together.
 */
#include "engine/core/content_packer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/byte_reader.h"
#include "engine/core/digest.h"

namespace Engine {
namespace {

/// The form's name and version: a change to the layout below changes the last byte.
constexpr std::string_view MARK = "TWNODES\x02";
/// As deep as the parser lets a text go.
constexpr int MAX_DEPTH = 100;
/// Far more than the parser lets a text make, so that a damaged count cannot ask for a vast tree.
constexpr long long MAX_NODES = 400'000;

// Seven bits to a byte, lowest first, the high bit set on all but the last: 300 becomes 0xAC 0x02,
// and 0 still takes one byte.
void PutNumber(std::string& bytes, std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) bytes += static_cast<char>((number & 0x7f) | 0x80);
    bytes += static_cast<char>(number);
}

void PutText(std::string& bytes, std::string_view text) {
    PutNumber(bytes, text.size());
    bytes += text;
}

}  // namespace

std::string ContentPacker::Pack(const ContentNode& root, std::string_view text) {
    std::string bytes(MARK);
    bytes += Digest::Xxh128(text);
    Put(bytes, root);
    return bytes;
}

// A null ends after its key. The key's length is written even for an empty key, so the smallest
// node is three bytes: kind, line and length. The count check in `Unpack` rests on that.
void ContentPacker::Put(std::string& bytes, const ContentNode& node) {
    bytes += static_cast<char>(node._kind);
    // A negative line would turn into a huge unsigned number, which `Unpack` refuses.
    PutNumber(bytes, static_cast<std::uint64_t>(std::max(node._line, 0)));
    PutText(bytes, node._key);
    if (node.IsScalar()) PutText(bytes, node._text);
    if (node.IsList() || node.IsMap()) {
        PutNumber(bytes, node._children.size());
        for (const ContentNode& child : node._children) Put(bytes, child);
    }
}

ContentPacker::Unpacked ContentPacker::Unpack(std::string_view packed, std::string_view text, std::string fileName) {
    ByteReader reader(packed);
    if (const EFault fault = ReadMadeAheadHead(reader, MARK, Digest::Xxh128(text)); fault != EFault::None)
        return {fault};

    // One string, shared by all the nodes as their file name.
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    long long nodes = 0;
    const auto read = [&](const auto& self, ContentNode& node, int depth) -> void {
        if (++nodes > MAX_NODES || depth > MAX_DEPTH) return void(reader.Fail());
        const std::string_view kind = reader.Take(1);
        // The failure test comes first, so that `kind[0]` is not read from a failed take. Without
        // the unsigned cast, a byte from 0x80 up could be negative and pass the bound.
        if (reader.Failed() || static_cast<unsigned char>(kind[0]) > static_cast<int>(ContentNode::EKind::Map)) {
            return void(reader.Fail());
        }
        node._kind = static_cast<ContentNode::EKind>(kind[0]);
        const std::uint64_t line = reader.TakeNumber();
        if (line > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return void(reader.Fail());
        node._line = static_cast<int>(line);
        node._file = file;
        node._key = reader.TakeText();
        if (node.IsScalar()) node._text = reader.TakeText();
        if (!node.IsList() && !node.IsMap()) return;
        const std::uint64_t count = reader.TakeNumber();
        // Each child takes three bytes at the least.
        if (reader.Failed() || count > reader.Left() / 3) return void(reader.Fail());
        // The count is bounded by now: with 30 bytes left, 11 children have already been refused.
        node._children.resize(static_cast<std::size_t>(count));
        for (ContentNode& child : node._children) {
            self(self, child, depth + 1);
            if (reader.Failed()) return;
        }
    };
    Unpacked unpacked;
    read(read, unpacked.root, 1);
    // Bytes left over after the root are damage too. The result is a fresh one, because
    // `unpacked.root` may be half filled.
    if (reader.Failed() || !reader.AtEnd()) return {EFault::Damaged};
    return unpacked;
}

}  // namespace Engine
