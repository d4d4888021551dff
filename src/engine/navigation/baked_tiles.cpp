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

/// A polygon's points, as their bits.
std::string_view BytesOf(const GroundPolygon& polygon) {
    static_assert(sizeof(Vector2) == 2 * sizeof(float));
    return {reinterpret_cast<const char*>(polygon.data()), polygon.size() * sizeof(Vector2)};
}

/// Each piece, led by its length, in the order of their bytes.
template <typename Piece>
void AppendSorted(std::string& key, std::vector<Piece> pieces) {
    std::ranges::sort(pieces);
    Append(key, static_cast<std::uint32_t>(pieces.size()));
    for (const std::string_view piece : pieces) {
        Append(key, static_cast<std::uint32_t>(piece.size()));
        key += piece;
    }
}

}  // namespace

std::vector<std::string> DigestsOf(const std::vector<GroundPolygon>& polygons) {
    std::vector<std::string> digests;
    digests.reserve(polygons.size());
    for (const GroundPolygon& polygon : polygons) digests.push_back(Digest::Md5(BytesOf(polygon)));
    return digests;
}

std::string NameOf(const TileBaker& baker, int tileX, int tileZ, std::vector<std::string> groundDigests,
                   std::vector<const GroundPolygon*> obstacles) {
    std::string key(KEY_VERSION);
    Append(key, baker.CellSize());
    Append(key, baker.ClearanceCells());
    Append(key, tileX);
    Append(key, tileZ);
    AppendSorted(key, std::move(groundDigests));
    std::vector<std::string_view> obstacleBytes;
    obstacleBytes.reserve(obstacles.size());
    for (const GroundPolygon* obstacle : obstacles) obstacleBytes.push_back(BytesOf(*obstacle));
    AppendSorted(key, std::move(obstacleBytes));
    return Text::ToHex(Digest::Md5(key));
}

std::string NameOf(const TileBaker& baker, int tileX, int tileZ, const NavGeometry& geometry) {
    std::vector<const GroundPolygon*> obstacles;
    for (const GroundPolygon& obstacle : geometry.obstacles) obstacles.push_back(&obstacle);
    return NameOf(baker, tileX, tileZ, DigestsOf(geometry.ground), std::move(obstacles));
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
