/*
 * Builds every prop of the recipe files once, when the library is constructed, and afterwards only
 * looks them up. Build handles a whole prop and BuildParts a list of parts; they call each other
 * when a part uses another prop, with depth limiting the recursion.
 */
#include "scenery/prop_library.h"

namespace Scenery {
namespace {

constexpr int MAX_DEPTH = 12;

}  // namespace

PropLibrary::PropLibrary(const std::vector<Recipe>& files) {
    for (const Recipe& file : files) {
        for (const auto& [name, recipe] : file.Entries()) {
            if (!_recipes.emplace(name, recipe).second) recipe.Fail("there is already a prop '" + name + "'");
        }
    }
    // All recipes are registered by now, so a prop may refer to one that comes later or in another
    // file. Unread keys can be judged only after this, since building is what reads them.
    for (const auto& [name, recipe] : _recipes) _props.emplace(name, Build(recipe, {}, 0));
    for (const Recipe& file : files) file.RejectUnreadKeys();
}

const Prop& PropLibrary::Find(const Recipe& name) const {
    // Reports an unknown name at the node that holds it, before the lookup below could throw.
    RecipeOf(name);
    return _props.at(name.Text());
}

const Recipe& PropLibrary::RecipeOf(const Recipe& name) const {
    const auto found = _recipes.find(name.Text());
    if (found == _recipes.end()) name.Fail("there is no prop '" + name.Text() + "'");
    return found->second;
}

Prop PropLibrary::Build(const Recipe& recipe, NamedColors colors, int depth) const {
    if (depth > MAX_DEPTH) recipe.Fail("this prop is made of itself");
    // Emplace keeps an existing entry, so the caller's colours stay. Adding these before following
    // 'like' lets them override the colours of the recipe it names, which supplies everything
    // else.
    for (const auto& [name, color] : recipe["colors"].Entries()) colors.emplace(name, color.Color());
    if (const Recipe like = recipe["like"]) return Build(RecipeOf(like), colors, depth + 1);

    Prop prop{.mesh = BuildParts(recipe["parts"], colors, depth), .pieces = {}, .sway = recipe["sway"].Float(0)};
    for (const auto& [name, piece] : recipe["pieces"].Entries()) {
        prop.pieces.push_back({name, piece["at"].Vec3({}), BuildParts(piece["parts"], colors, depth)});
    }
    // Points become pieces without a mesh.
    for (const auto& [name, point] : recipe["points"].Entries()) prop.pieces.push_back({name, point.Vec3()});
    for (const Vertex& vertex : prop.mesh.vertices) {
        prop.radius = std::max(prop.radius, std::hypot(vertex.position.x, vertex.position.z));
        prop.height = std::max(prop.height, vertex.position.y);
    }
    return prop;
}

Mesh PropLibrary::BuildParts(const Recipe& parts, const NamedColors& colors, int depth) const {
    Mesh mesh;
    for (const Recipe& part : parts.Items()) {
        if (const Recipe use = part["use"]) {
            // Starts empty: a used prop sees only the colours handed over in 'with', while a group
            // shares all of its parent's. Only the mesh is taken from the used prop, not its
            // pieces.
            NamedColors given;
            for (const auto& [name, color] : part["with"].Entries()) given.emplace(name, ReadColor(color, colors));
            mesh.Append(Arrange(Build(RecipeOf(use), given, depth + 1).mesh, part));
        } else if (const Recipe group = part["group"]) {
            mesh.Append(Arrange(BuildParts(group, colors, depth), part));
        } else {
            mesh.Append(Arrange(BuildShape(part, colors), part));
        }
    }
    return mesh;
}

}  // namespace Scenery
