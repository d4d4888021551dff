/*
 * Shows that navigation tiles baked beforehand can stand in for live baking without changing an
 * answer. MadeAhead bakes and packs tiles under names derived from their content, and a mesh given
 * its source looks them up during Rebuild. A tile that is absent or refused is baked live instead,
 * which the tests see in TilesBaked. Each resulting mesh is then compared with one that was baked
 * live throughout.
 */
#include "engine/navigation/baked_tiles.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <gmock/gmock.h>

#include <cstring>

#include <map>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_path.h"

namespace {

using namespace Engine;

// Both values go into a tile's name, so the baking mesh and the reading mesh must share them or no
// file would be found.
constexpr float CELL_SIZE = 0.5f;
constexpr float CLEARANCE = 0.5f;

GroundPolygon Square(Vector2 centre, float half) {
    return {centre + Vector2(-half, -half), centre + Vector2(half, -half), centre + Vector2(half, half),
            centre + Vector2(-half, half)};
}

/// Ground over several tiles, with rocks on it and a wall with a way round its end.
NavGeometry Field() {
    NavGeometry geometry{{Square({0, 0}, 50)}, {}};
    // Twelve rocks run from x = -40 to 37, their z cycling through -6, -3, 0, 3 and 6.
    for (int i = 0; i < 12; ++i) geometry.obstacles.push_back(Square({-40.0f + 7.0f * i, 3.0f * (i % 5) - 6}, 1.5f));
    // The wall runs past the ground's edge at z = -50 but stops at 20, so the way round is between
    // 20 and 50.
    geometry.obstacles.push_back({{-0.2f, -60}, {0.2f, -60}, {0.2f, 20}, {-0.2f, 20}});
    return geometry;
}

/// Files as the build writes them, in memory: a tile for each of the geometries given.
class MadeAhead {
public:
    void Bake(const NavGeometry& geometry) {
        const NavMesh mesh(CELL_SIZE, CLEARANCE);
        // Sorting with the mesh's own SortIntoTiles gives each tile the same share of the geometry
        // that Rebuild will name it by.
        for (const auto& [key, tile] : mesh.SortIntoTiles(geometry)) {
            files[BakedTiles::NameOf(mesh.Baker(), key.first, key.second, tile)] =
                BakedTiles::Pack(mesh.Baker().Bake(key.first, key.second, tile));
        }
    }
    NavMesh::TileSource Source() {
        // The function keeps a pointer to this object, which must outlive any mesh that uses it.
        // Changes made to the files later are seen too.
        return [this](const std::string& name) -> std::optional<std::vector<unsigned char>> {
            const auto file = files.find(name);
            return file == files.end() ? std::nullopt : BakedTiles::Unpack(file->second);
        };
    }

    // Packed bytes by tile name. The map's order lets a test pick distinct files by position.
    std::map<std::string, std::string> files;
};

/// Requires that two meshes answer alike: the nearest points, the paths between them and the islands.
void ExpectSameAnswers(const NavMesh& made, const NavMesh& baked) {
    // The points of each mesh are kept apart, so that a path is planned on the mesh its ends came
    // from.
    std::vector<NavPoint> points;
    std::vector<NavPoint> expectedPoints;
    // The grid reaches 6 units past the ground, more than the search distance of 4, so that
    // finding nothing is compared as well.
    for (float x = -56; x <= 56; x += 7) {
        for (float z = -56; z <= 56; z += 7) {
            const std::optional<NavPoint> point = made.Nearest({x, 0, z}, 4);
            const std::optional<NavPoint> expected = baked.Nearest({x, 0, z}, 4);
            ASSERT_EQ(point.has_value(), expected.has_value()) << x << ", " << z;
            if (!point) continue;
            EXPECT_EQ(point->position, expected->position) << x << ", " << z;
            points.push_back(*point);
            expectedPoints.push_back(*expected);
        }
    }
    // Guards against a pass with nothing compared, since the path loop below would not run on a
    // short list.
    ASSERT_GT(points.size(), 100u);
    // Grid columns hold at most 17 points, so an end 37 places on lies at least two columns away.
    for (std::size_t i = 0; i + 37 < points.size(); i += 11) {
        NavPath path;
        NavPath expected;
        path.Plan(made, points[i], points[i + 37]);
        expected.Plan(baked, expectedPoints[i], expectedPoints[i + 37]);
        EXPECT_EQ(path.End(), expected.End());
        EXPECT_EQ(path.Length(made), expected.Length(baked));
    }
    ASSERT_EQ(made.Islands().size(), baked.Islands().size());
    for (std::size_t i = 0; i < made.Islands().size(); ++i) {
        EXPECT_EQ(made.Islands()[i].area, baked.Islands()[i].area);
        EXPECT_EQ(made.Islands()[i].centre, baked.Islands()[i].centre);
    }
}

TEST(TilesMadeAhead, ServeTheirOwnGeometryInAnyOrderAndEditedTilesAreBakedAgain) {
    MadeAhead ahead;
    ahead.Bake(Field());
    NavMesh mesh(CELL_SIZE, CLEARANCE, ahead.Source());
    NavGeometry reordered = Field();
    // Names must not depend on the order in which obstacles are listed, or this mesh would find no
    // files.
    std::ranges::reverse(reordered.obstacles);
    mesh.Rebuild(reordered);
    EXPECT_EQ(mesh.TilesBaked(), 0);
    EXPECT_EQ(mesh.TilesMadeAhead(), static_cast<int>(ahead.files.size()));

    NavMesh live(CELL_SIZE, CLEARANCE);
    live.Rebuild(Field());
    ExpectSameAnswers(mesh, live);

    // One rock moved: its old tile and its new one are baked, the rest kept.
    NavGeometry edited = Field();
    edited.obstacles[0] = Square({-40, 30}, 1.5f);
    mesh.Rebuild(edited);
    EXPECT_GT(mesh.TilesBaked(), 0);
    // The upper bound shows that the edit stayed local. It leaves room for a rock whose clearance
    // reaches into neighbouring tiles.
    EXPECT_LT(mesh.TilesBaked(), 6);
    NavMesh editedLive(CELL_SIZE, CLEARANCE);
    editedLive.Rebuild(edited);
    ExpectSameAnswers(mesh, editedLive);
}

TEST(TilesMadeAhead, AreFiledByAllThatShapesThem) {
    const TileBaker baker(CELL_SIZE, CLEARANCE);
    const NavGeometry field = Field();
    const std::string name = BakedTiles::NameOf(baker, 0, 0, field);
    NavGeometry nudged = field;
    // The smallest step a float can take must already change the name, so coordinates cannot be
    // rounded before they are digested.
    nudged.obstacles[3][1].x = std::nextafter(nudged.obstacles[3][1].x, 100.0f);
    NavGeometry swapped = field;  // The same points, one obstacle become ground.
    swapped.ground.push_back(swapped.obstacles.back());
    swapped.obstacles.pop_back();

    EXPECT_NE(BakedTiles::NameOf(baker, 1, 0, field), name);
    EXPECT_NE(BakedTiles::NameOf(baker, 0, 1, field), name);
    EXPECT_NE(BakedTiles::NameOf(TileBaker(0.25f, CLEARANCE), 0, 0, field), name);
    EXPECT_NE(BakedTiles::NameOf(TileBaker(CELL_SIZE, 1.0f), 0, 0, field), name);
    EXPECT_NE(BakedTiles::NameOf(baker, 0, 0, nudged), name);
    EXPECT_NE(BakedTiles::NameOf(baker, 0, 0, swapped), name);
}

TEST(TilesMadeAhead, ADamagedOrMisplacedFileIsPassedOverForALiveBake) {
    MadeAhead ahead;
    ahead.Bake(Field());
    // Files one to three are each spoiled in a different way. The fourth and the last are left
    // intact, since both are read below.
    std::string& damaged = ahead.files.begin()->second;
    std::string& short_ = std::next(ahead.files.begin())->second;
    std::string& moved = std::next(ahead.files.begin(), 2)->second;
    damaged[damaged.size() / 2] ^= 1;
    short_.resize(short_.size() / 2);
    moved = std::next(ahead.files.begin(), 3)->second;  // Sound, but another tile's.
    EXPECT_FALSE(BakedTiles::Unpack(damaged));
    EXPECT_FALSE(BakedTiles::Unpack(short_));
    EXPECT_FALSE(BakedTiles::Unpack(""));
    // An empty tile is a valid result and must unpack to no bytes, which differs from the missing
    // value given for a bad file.
    EXPECT_THAT(BakedTiles::Unpack(BakedTiles::Pack({})), testing::Optional(testing::IsEmpty()));
    // Files whose digest holds but whose tile does not fit its bytes, which the library would read and write past.
    const std::vector<unsigned char> sound = *BakedTiles::Unpack(std::prev(ahead.files.end())->second);
    ASSERT_GT(sound.size(), sizeof(dtMeshHeader));
    // Edits a copy of a sound tile and packs it again, so the digest matches the altered bytes and
    // a refusal must come from checking the tile itself.
    const auto lying = [&](auto change) {
        std::vector<unsigned char> tile = sound;
        dtMeshHeader header;
        std::memcpy(&header, tile.data(), sizeof header);
        change(header, tile);
        std::memcpy(tile.data(), &header, sizeof header);
        return BakedTiles::Pack(tile);
    };
    // The unedited copy has to pass, otherwise the refusals below would prove nothing about their
    // edits.
    EXPECT_TRUE(BakedTiles::Unpack(lying([](dtMeshHeader&, auto&) {})));
    EXPECT_FALSE(BakedTiles::Unpack(lying([](dtMeshHeader& header, auto&) { header.polyCount += 2000; })));
    EXPECT_FALSE(BakedTiles::Unpack(lying([](dtMeshHeader& header, auto&) { header.detailTriCount = -1; })));
    EXPECT_FALSE(BakedTiles::Unpack(lying([](dtMeshHeader& header, auto&) { header.layer = 1; })));
    EXPECT_FALSE(BakedTiles::Unpack(lying([](dtMeshHeader& header, auto& tile) {
        // The first polygon's first corner, past the last.
        const std::size_t corner = dtAlign4(sizeof header) + dtAlign4(12 * header.vertCount) + sizeof(unsigned);
        // Corners are numbered from 0 to vertCount - 1, so vertCount is the first index out of
        // range.
        const auto last = static_cast<unsigned short>(header.vertCount);
        std::memcpy(&tile[corner], &last, sizeof last);
    })));

    NavMesh mesh(CELL_SIZE, CLEARANCE, ahead.Source());
    mesh.Rebuild(Field());
    // One live bake for each spoiled file. The misplaced one unpacks without complaint, so it is
    // turned down later, for being another tile's.
    EXPECT_EQ(mesh.TilesBaked(), 3);
    NavMesh live(CELL_SIZE, CLEARANCE);
    live.Rebuild(Field());
    ExpectSameAnswers(mesh, live);
}

}  // namespace
