#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/navigation/baked_tiles.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/resources.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;

/// The shipped field, whose navigation tiles the build bakes ahead.
class FieldTiles : public Testing::GameFixture {
protected:
    /// The file that the build made for each tile of the mesh as it is now; nothing where it made none.
    static std::map<NavMesh::TileKey, std::optional<ResourceFile>> FilesOfTheTiles() {
        static constexpr std::string_view EXTENSIONS[] = {BakedTiles::EXTENSION};
        NavWorld& world = Global<NavWorld>();
        const NavMesh& mesh = world.CurrentMesh();
        std::map<NavMesh::TileKey, std::optional<ResourceFile>> files;
        for (const auto& [key, geometry] : mesh.SortIntoTiles(world.Geometry())) {
            const std::string name = BakedTiles::NameOf(mesh.Baker(), key.first, key.second, geometry);
            files[key] = Resources::Locate(std::string(BakedTiles::FOLDER) + name, EXTENSIONS);
        }
        return files;
    }

    /// Requires that the build made every tile of the mesh as it is now, each the same to the byte as a bake here.
    static void ExpectEveryTileMadeAheadAsBakedHere(int level) {
        NavWorld& world = Global<NavWorld>();
        const NavMesh& mesh = world.CurrentMesh();
        EXPECT_EQ(mesh.TilesBaked(), 0) << "level " << level;
        EXPECT_GT(mesh.TilesMadeAhead(), 100) << "level " << level;
        const std::map<NavMesh::TileKey, NavGeometry> tiles = mesh.SortIntoTiles(world.Geometry());
        for (const auto& [key, file] : FilesOfTheTiles()) {
            const std::string where = fmt::format("level {}, tile {}, {}", level, key.first, key.second);
            ASSERT_TRUE(file) << where;
            EXPECT_EQ(BakedTiles::Unpack(file->ReadBytes()), mesh.Baker().Bake(key.first, key.second, tiles.at(key)))
                << where;
        }
    }
};

TEST_F(FieldTiles, EveryTileIsMadeAheadAsItWouldBeBakedWhicheverZonesAreOpen) {
    for (const int level : {1, 6, 12}) {
        if (Scene::FindFirst<Tarnwick::GameManager>()) Restart();
        Boot(level);
        StepSeconds(1);  // The gates of the open zones go once the field has started.
        ExpectEveryTileMadeAheadAsBakedHere(level);
    }
}

TEST_F(FieldTiles, AnEditedSceneHasTheTilesItChangesBakedAtRunTime) {
    static constexpr std::string_view EXTENSIONS[] = {".yaml"};
    const std::string stone = Resources::Locate("World/Places/Monument", EXTENSIONS)->ReadBytes();
    ASSERT_THAT(stone, testing::HasSubstr("_radius: 1.6,"));
    WriteAsset("World/Places/Monument.yaml", Text::Replace(stone, "_radius: 1.6,", "_radius: 2.4,"));
    Boot(3);
    StepSeconds(1);

    const NavMesh& mesh = Global<NavWorld>().CurrentMesh();
    const auto files = FilesOfTheTiles();
    const auto unmade = std::ranges::count_if(files, [](const auto& entry) { return !entry.second; });
    EXPECT_GE(unmade, 1);
    EXPECT_LE(unmade, 4);  // Those that the stone reaches into.
    EXPECT_GE(mesh.TilesBaked(), unmade);
    EXPECT_LE(mesh.TilesBaked(), 2 * unmade);  // Once more where a gate nearby goes after the start.
    EXPECT_GT(mesh.TilesMadeAhead(), 100);
}

}  // namespace
