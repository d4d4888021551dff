/*
 * Command line entry of the baker. It loads the given recipes together with the gear file beside
 * them, has Bake turn them into creatures, and then either writes each one's assets or prints its
 * measures, depending on whether an output folder was given.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "creatures/baker.h"
#include "modelling/glb_writer.h"

namespace {

using namespace Creatures;

// A skin yields only a texture, an enemy both a model and a texture, and other roles only a model.
void Write(const Creature& creature, const std::filesystem::path& baked) {
    const Modelling::Model& model = creature.model;
    if (creature.role != Role::Skin) Modelling::WriteGlb(model, baked / "Models/Creatures" / (model.name + ".glb"));
    // An enemy needs its texture as an asset too, to put it back after wearing the death texture.
    if (creature.role == Role::Skin || creature.role == Role::Enemy) {
        Modelling::WritePng(model.texture, baked / "Texture/Creatures" / (model.name + ".png"));
    }
}

void PrintMeasures(const Creature& creature) {
    if (creature.role == Role::Skin) return;
    const Modelling::Bounds bounds = creature.model.mesh.GetBounds();
    // Height, tail and nose are measured from the origin and not across the bounds, so parts below
    // the ground do not count towards the height.
    fmt::print(
        "{:<26} triangles {:4}  width {:4.1f}  height {:4.1f}  tail {:4.1f}  nose {:4.1f}  walk {:4.1f}  run {:4.1f}\n",
        creature.model.name, creature.model.mesh.TriangleCount(), bounds.max.x - bounds.min.x, bounds.max.y,
        -bounds.min.z, bounds.max.z, creature.walkSpeed, creature.runSpeed);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes a file of creature recipes into skinned, animated models.");
    std::filesystem::path recipes;
    std::filesystem::path baked;
    app.add_option("recipes", recipes, "A recipe file; Gear.yaml must lie beside it")->required();
    app.add_option("--out", baked, "The folder of baked assets; without it, each creature's measures are printed");
    CLI11_PARSE(app, argc, argv);

    try {
        for (const Creature& creature :
             Bake(Recipe::Load(recipes), Recipe::Load(recipes.parent_path() / "Gear.yaml"))) {
            if (baked.empty()) {
                PrintMeasures(creature);
            } else {
                Write(creature, baked);
            }
        }
    } catch (const std::exception& error) {
        // An exception ends the whole run with exit code 1, and creatures after the failure are
        // not handled.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
