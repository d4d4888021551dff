/*
 * Command line tool that bakes a folder of recipes into game files. Both jobs load the props
 * first, because zones are planned with them; `props` then writes each prop, while `map` plans the
 * zones, checks their layout and writes models and templates. Errors thrown on the way end in main
 * as a message and exit code 1; wrong arguments give 2.
 */
#include <algorithm>
#include <iostream>
#include <string_view>

#include "scenery/layout_check.h"
#include "scenery/map_models.h"
#include "scenery/map_templates.h"

namespace Scenery {
namespace {

std::vector<Recipe> LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directory order is unspecified, and zone ids must follow this order. Names sort as text, so
    // Zone10 comes before Zone2.
    std::ranges::sort(files);
    std::vector<Recipe> recipes;
    for (const std::filesystem::path& file : files) recipes.push_back(Recipe::Load(file));
    return recipes;
}

void BakeMap(const std::vector<Recipe>& recipes, const PropLibrary& library, const Output& output) {
    std::vector<ZonePlan> zones;
    for (const Recipe& recipe : recipes) {
        const ZonePlan& zone = zones.emplace_back(recipe, library);
        // The size already counts the new zone, so the first must have id 1.
        if (zone.id != static_cast<int>(zones.size())) recipe["id"].Fail("ids must count from 1 in the files' order");
    }
    if (zones.empty() || !library.All().contains("Cloud")) throw std::runtime_error("a map needs a zone and a Cloud");
    const Terrain terrain(std::move(zones));
    // Throws on a bad layout, before either writer has run.
    CheckLayout(terrain);
    WriteMapModels(terrain, output);
    WriteMapTemplates(terrain, library.All().at("Cloud"), output);
}

}  // namespace
}  // namespace Scenery

int main(int argc, char** argv) {
    using namespace Scenery;
    const std::string_view job = argc == 4 ? argv[1] : "";
    if (job != "props" && job != "map") {
        std::cerr << "usage: bake_scenery props|map RECIPE_FOLDER BAKED_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path recipes = argv[2];
        const Output output(argv[3]);
        const PropLibrary library(LoadFolder(recipes / "Props"));
        if (job == "map") {
            BakeMap(LoadFolder(recipes / "Zones"), library, output);
        } else {
            for (const auto& [name, prop] : library.All()) WriteProp(name, prop, output);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
