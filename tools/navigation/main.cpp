// Bakes ahead the navigation tiles of the field in every state of its gates, so that a launch reads the tiles of its
// map rather than baking them: bake_navigation OUTPUT FOLDER...
//
// The field is loaded from the folders given, as a new player's first launch loads it, in a headless runtime on a
// data folder of its own.
// Each tile is baked with every gate that reaches into it shut and open, in each combination, and filed under the
// digest of its geometry (engine/navigation/baked_tiles.h): that is how the game finds it, and how a tile whose
// geometry was edited or overridden finds none and is baked at run time, as before.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/navigation/baked_tiles.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "world/field/obstacle.h"

namespace fs = std::filesystem;
using namespace Engine;

namespace {

/// Time enough for the boot, the title and the loading screen.
constexpr int MOST_FRAMES_TO_THE_FIELD = 60 * 60;
/// A tile with more gates than this is left to be baked at run time: the combinations double with each.
constexpr std::size_t MOST_GATES_IN_A_TILE = 10;

/// A folder that is removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = fs::temp_directory_path() / "tarnwick-navigation-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

/// What is in `all` and not in `some`, each polygon counted as often as it occurs.
std::vector<GroundPolygon> Without(std::vector<GroundPolygon> all, const std::vector<GroundPolygon>& some) {
    for (const GroundPolygon& polygon : some) {
        if (const auto found = std::ranges::find(all, polygon); found != all.end()) all.erase(found);
    }
    return all;
}

/// Each gate and what holds it, shut; or each gate alone, open.
void SetGates(const std::vector<Tarnwick::Obstacle*>& gates, bool isShut) {
    for (const Tarnwick::Obstacle* gate : gates) {
        if (!isShut) {
            gate->GetObject().SetActive(false);
            continue;
        }
        for (SceneObject* object = &gate->GetObject(); object; object = object->Parent()) object->SetActive(true);
    }
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bake_navigation OUTPUT FOLDER...\n";
        return 2;
    }
    try {
        const fs::path output = argv[1];
        fs::create_directories(output);
        const ScratchFolder folder;
        Runtime runtime({.dataDir = folder.Path(),
                         .assetDirs = {argv + 2, argv + argc},
                         .seed = 1,
                         .isHeadless = true,
                         .logsToStandardError = false});
        Scene::Load(0);
        NavWorld& world = Global<NavWorld>();
        for (int frame = 0; frame < MOST_FRAMES_TO_THE_FIELD && world.Geometry().ground.empty(); ++frame) {
            runtime.Step();
        }
        if (world.Geometry().ground.empty()) throw std::runtime_error("the field has no walkable ground");
        const std::vector<Tarnwick::Obstacle*> gates = Scene::FindAll<Tarnwick::Obstacle>(true);

        SetGates(gates, true);
        const NavGeometry shut = world.Geometry();
        SetGates(gates, false);
        const NavGeometry open = world.Geometry();

        const NavMesh& mesh = world.CurrentMesh();
        const TileBaker& baker = mesh.Baker();
        const std::map<NavMesh::TileKey, NavGeometry> shutTiles = mesh.SortIntoTiles(shut);
        std::set<std::string> written;
        for (const auto& [key, openTile] : mesh.SortIntoTiles(open)) {
            const auto shutTile = shutTiles.find(key);
            const std::vector<GroundPolygon> tileGates = shutTile == shutTiles.end()
                                                             ? std::vector<GroundPolygon>()
                                                             : Without(shutTile->second.obstacles, openTile.obstacles);
            if (tileGates.size() > MOST_GATES_IN_A_TILE) {
                std::cerr << "bake_navigation: the tile " << key.first << ", " << key.second << " has "
                          << tileGates.size() << " gates; it is left to be baked at run time\n";
                continue;
            }
            for (unsigned combination = 0; combination < 1u << tileGates.size(); ++combination) {
                NavGeometry geometry = openTile;
                for (std::size_t gate = 0; gate < tileGates.size(); ++gate) {
                    if (combination >> gate & 1) geometry.obstacles.push_back(tileGates[gate]);
                }
                const std::string name = BakedTiles::NameOf(baker, key.first, key.second, geometry);
                if (!written.insert(name).second) continue;
                WriteFile((output / name).concat(BakedTiles::EXTENSION),
                          BakedTiles::Pack(baker.Bake(key.first, key.second, geometry)));
            }
        }
        runtime.Quit();
    } catch (const std::exception& error) {
        std::cerr << "bake_navigation: " << error.what() << '\n';
        return 1;
    }
}
