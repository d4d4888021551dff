#include "engine/navigation/baked_tiles.h"

#include <algorithm>
#include <cstring>

#include "engine/core/digest.h"
#include "engine/core/text.h"

namespace Engine::BakedTiles {

namespace {

/// Changed whenever the baker would make other tiles from the same geometry, so that old files match nothing.
constexpr std::string_view KEY_VERSION = "tiles 1";
constexpr std::string_view MAGIC = "TNAVTILE";
constexpr std::size_t DIGEST_BYTES = 16;

template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// The polygons, each as its count and its points' bits, in the order of those bytes.
std::string ListBytes(const std::vector<GroundPolygon>& polygons) {
    std::vector<std::string> each;
    each.reserve(polygons.size());
    for (const GroundPolygon& polygon : polygons) {
        std::string& bytes = each.emplace_back();
        Append(bytes, static_cast<std::uint32_t>(polygon.size()));
        bytes.append(reinterpret_cast<const char*>(polygon.data()), polygon.size() * sizeof(Vector2));
    }
    std::ranges::sort(each);
    std::string list;
    Append(list, static_cast<std::uint32_t>(each.size()));
    for (const std::string& bytes : each) list += bytes;
    return list;
}

}  // namespace

std::string NameOf(const TileBaker& baker, int tileX, int tileZ, const NavGeometry& geometry) {
    static_assert(sizeof(Vector2) == 2 * sizeof(float));
    std::string key(KEY_VERSION);
    Append(key, baker.CellSize());
    Append(key, baker.ClearanceCells());
    Append(key, tileX);
    Append(key, tileZ);
    key += ListBytes(geometry.ground);
    key += ListBytes(geometry.obstacles);
    return Text::ToHex(Digest::Md5(key));
}

std::string Pack(std::span<const unsigned char> tile) {
    const std::string_view bytes(reinterpret_cast<const char*>(tile.data()), tile.size());
    std::string file(MAGIC);
    file += Digest::Md5(bytes);
    file += bytes;
    return file;
}

std::optional<std::vector<unsigned char>> Unpack(std::string_view file) {
    if (file.size() < MAGIC.size() + DIGEST_BYTES || !file.starts_with(MAGIC)) return std::nullopt;
    const std::string_view digest = file.substr(MAGIC.size(), DIGEST_BYTES);
    const std::string_view tile = file.substr(MAGIC.size() + DIGEST_BYTES);
    if (Digest::Md5(tile) != digest) return std::nullopt;
    return std::vector<unsigned char>(tile.begin(), tile.end());
}

}  // namespace Engine::BakedTiles
