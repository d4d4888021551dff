#include "engine/navigation/baked_tiles.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/digest.h"
#include "engine/core/text.h"

namespace Engine::BakedTiles {

namespace {

/// Changed whenever the baker would make other tiles from the same geometry, so that old files match nothing.
constexpr std::string_view KEY_VERSION = "tiles 1";
constexpr std::string_view MAGIC = "TNAVTIL2";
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

/// The bytes that `count` records of `Record` take in a tile, each section padded to four bytes as the library lays
/// it out.
template <typename Record>
std::uint64_t SectionSize(int count, int perRecord = 1) {
    return (sizeof(Record) * static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(perRecord) + 3) & ~3ULL;
}

/// Whether a tile's counts fit its size and its indices stay inside it. The library lays the tile out from the counts
/// in its header and follows its indices without weighing either against the bytes, so one that does not fit would
/// have it read and write past them.
bool IsWhole(std::span<const unsigned char> tile) {
    if (tile.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    std::memcpy(&header, tile.data(), sizeof header);
    // Every tile lies in the first layer, which is where a tile is looked for when it is taken away again.
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION || header.layer != 0) return false;
    const int counts[] = {header.polyCount,       header.vertCount,      header.maxLinkCount, header.detailMeshCount,
                          header.detailVertCount, header.detailTriCount, header.bvNodeCount,  header.offMeshConCount};
    constexpr int LARGEST_COUNT = 1 << 20;
    if (std::ranges::any_of(counts, [](int count) { return count < 0 || count > LARGEST_COUNT; })) return false;
    // The baker makes no links off the mesh, and a detail mesh for every polygon.
    if (header.offMeshConCount != 0 || header.offMeshBase != header.polyCount ||
        header.detailMeshCount != header.polyCount) {
        return false;
    }
    const std::uint64_t size =
        SectionSize<dtMeshHeader>(1) + SectionSize<float>(header.vertCount, 3) + SectionSize<dtPoly>(header.polyCount) +
        SectionSize<dtLink>(header.maxLinkCount) + SectionSize<dtPolyDetail>(header.detailMeshCount) +
        SectionSize<float>(header.detailVertCount, 3) + SectionSize<unsigned char>(header.detailTriCount, 4) +
        SectionSize<dtBVNode>(header.bvNodeCount);
    if (size != tile.size()) return false;

    // The sections that hold indices, copied out, since the bytes need not be aligned for their records.
    const auto section = [&]<typename Record>(std::uint64_t at, int count, std::vector<Record>& records) {
        records.resize(static_cast<std::size_t>(count));
        if (count > 0) std::memcpy(records.data(), tile.data() + at, records.size() * sizeof(Record));
    };
    const std::uint64_t polysAt = SectionSize<dtMeshHeader>(1) + SectionSize<float>(header.vertCount, 3);
    const std::uint64_t detailsAt =
        polysAt + SectionSize<dtPoly>(header.polyCount) + SectionSize<dtLink>(header.maxLinkCount);
    const std::uint64_t trianglesAt =
        detailsAt + SectionSize<dtPolyDetail>(header.detailMeshCount) + SectionSize<float>(header.detailVertCount, 3);
    const std::uint64_t nodesAt = trianglesAt + SectionSize<unsigned char>(header.detailTriCount, 4);
    std::vector<dtPoly> polys;
    std::vector<dtPolyDetail> details;
    std::vector<dtBVNode> nodes;
    section(polysAt, header.polyCount, polys);
    section(detailsAt, header.detailMeshCount, details);
    section(nodesAt, header.bvNodeCount, nodes);
    const std::span<const unsigned char> triangles = tile.subspan(trianglesAt, 4 * std::size_t(header.detailTriCount));

    for (std::size_t at = 0; at < polys.size(); ++at) {
        const dtPoly& poly = polys[at];
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON || poly.getType() != DT_POLYTYPE_GROUND) {
            return false;
        }
        for (int corner = 0; corner < poly.vertCount; ++corner) {
            const unsigned short neighbour = poly.neis[corner];
            if (poly.verts[corner] >= header.vertCount) return false;
            if (!(neighbour & DT_EXT_LINK) && neighbour > header.polyCount) return false;
        }
        const dtPolyDetail& detail = details[at];
        if (std::uint64_t{detail.vertBase} + detail.vertCount > std::uint64_t(header.detailVertCount) ||
            std::uint64_t{detail.triBase} + detail.triCount > std::uint64_t(header.detailTriCount)) {
            return false;
        }
        for (std::size_t corner = 4 * std::size_t{detail.triBase}; corner < 4 * (detail.triBase + detail.triCount);
             ++corner) {
            if (corner % 4 != 3 && triangles[corner] >= poly.vertCount + detail.vertCount) return false;
        }
    }
    return std::ranges::all_of(nodes, [&](const dtBVNode& node) { return node.i < header.polyCount; });
}

}  // namespace

std::vector<std::string> DigestsOf(const std::vector<GroundPolygon>& polygons) {
    std::vector<std::string> digests;
    digests.reserve(polygons.size());
    for (const GroundPolygon& polygon : polygons) digests.push_back(Digest::Xxh128(BytesOf(polygon)));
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
    return Text::ToHex(Digest::Xxh128(key));
}

std::string NameOf(const TileBaker& baker, int tileX, int tileZ, const NavGeometry& geometry) {
    std::vector<const GroundPolygon*> obstacles;
    for (const GroundPolygon& obstacle : geometry.obstacles) obstacles.push_back(&obstacle);
    return NameOf(baker, tileX, tileZ, DigestsOf(geometry.ground), std::move(obstacles));
}

std::string Pack(std::span<const unsigned char> tile) {
    const std::string_view bytes(reinterpret_cast<const char*>(tile.data()), tile.size());
    std::string file(MAGIC);
    file += Digest::Xxh128(bytes);
    file += bytes;
    return file;
}

std::optional<std::vector<unsigned char>> Unpack(std::string_view file) {
    if (file.size() < MAGIC.size() + DIGEST_BYTES || !file.starts_with(MAGIC)) return std::nullopt;
    const std::string_view digest = file.substr(MAGIC.size(), DIGEST_BYTES);
    const std::string_view tile = file.substr(MAGIC.size() + DIGEST_BYTES);
    if (Digest::Xxh128(tile) != digest) return std::nullopt;
    const std::span bytes(reinterpret_cast<const unsigned char*>(tile.data()), tile.size());
    if (!bytes.empty() && !IsWhole(bytes)) return std::nullopt;
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

}  // namespace Engine::BakedTiles
