#include "engine/core/content_packer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/digest.h"

namespace Engine {
namespace {

/// The form's name and version: a change to the layout below changes the last byte.
constexpr std::string_view MARK = "TWNODES\x01";
constexpr std::size_t DIGEST_SIZE = 16;
/// As deep as the parser lets a text go.
constexpr int MAX_DEPTH = 100;
/// Far more than the parser lets a text make, so that a damaged count cannot ask for a vast tree.
constexpr long long MAX_NODES = 400'000;

void PutNumber(std::string& bytes, std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) bytes += static_cast<char>((number & 0x7f) | 0x80);
    bytes += static_cast<char>(number);
}

void PutText(std::string& bytes, std::string_view text) {
    PutNumber(bytes, text.size());
    bytes += text;
}

/// Reads what `PutNumber` and `PutText` wrote, and fails for good at the first thing that does not fit.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool Failed() const { return _failed; }
    bool AtEnd() const { return _bytes.empty(); }
    std::size_t Left() const { return _bytes.size(); }

    std::string_view Take(std::size_t size) {
        if (_failed || size > _bytes.size()) return Fail();
        const std::string_view taken = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return taken;
    }

    std::uint64_t TakeNumber() {
        std::uint64_t number = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::string_view byte = Take(1);
            if (byte.empty()) return 0;
            const auto value = static_cast<unsigned char>(byte[0]);
            number |= static_cast<std::uint64_t>(value & 0x7f) << shift;
            if (!(value & 0x80)) return number;
        }
        Fail();
        return 0;
    }

    std::string_view TakeText() {
        const std::uint64_t size = TakeNumber();
        return size > Left() ? Fail() : Take(static_cast<std::size_t>(size));
    }

    std::string_view Fail() {
        _failed = true;
        return {};
    }

private:
    std::string_view _bytes;
    bool _failed = false;
};

}  // namespace

std::string ContentPacker::Pack(const ContentNode& root, std::string_view text) {
    std::string bytes(MARK);
    bytes += Digest::Md5(text);
    Put(bytes, root);
    return bytes;
}

void ContentPacker::Put(std::string& bytes, const ContentNode& node) {
    bytes += static_cast<char>(node._kind);
    PutNumber(bytes, static_cast<std::uint64_t>(std::max(node._line, 0)));
    PutText(bytes, node._key);
    if (node.IsScalar()) PutText(bytes, node._text);
    if (node.IsList() || node.IsMap()) {
        PutNumber(bytes, node._children.size());
        for (const ContentNode& child : node._children) Put(bytes, child);
    }
}

ContentPacker::Unpacked ContentPacker::Unpack(std::string_view packed, std::string_view text, std::string fileName) {
    Reader reader(packed);
    if (reader.Take(MARK.size()) != MARK) return {EFault::Damaged};
    const std::string_view digest = reader.Take(DIGEST_SIZE);
    if (reader.Failed()) return {EFault::Damaged};
    if (digest != Digest::Md5(text)) return {EFault::Stale};

    const auto file = std::make_shared<const std::string>(std::move(fileName));
    long long nodes = 0;
    const auto read = [&](const auto& self, ContentNode& node, int depth) -> void {
        if (++nodes > MAX_NODES || depth > MAX_DEPTH) return void(reader.Fail());
        const std::string_view kind = reader.Take(1);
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
        node._children.resize(static_cast<std::size_t>(count));
        for (ContentNode& child : node._children) {
            self(self, child, depth + 1);
            if (reader.Failed()) return;
        }
    };
    Unpacked unpacked;
    read(read, unpacked.root, 1);
    if (reader.Failed() || !reader.AtEnd()) return {EFault::Damaged};
    return unpacked;
}

}  // namespace Engine
