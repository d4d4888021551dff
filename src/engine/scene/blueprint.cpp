/*
 * Template and scene files become trees of Blueprint, with inheritance already worked out. Load
 * reads a file and calls Describe, which copies the blueprint named by `from`, loading it first if
 * need be, and lets Apply lay the node's own entries over it. Apply and Override call each other
 * down the tree of children. The results point into the parsed nodes, so the cache must keep those
 * in place.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>
#include <list>
#include <map>
#include <optional>
#include <ranges>

#include "engine/core/global.h"
#include "engine/scene/content_reader.h"

namespace Engine {
namespace {

struct BlueprintCache {
    // A list, because reading a further file must not move nodes that blueprints already point to.
    std::list<ContentNode> files;
    /// Empty while the file is being read, which is how a template that includes itself is caught.
    std::map<std::string, std::optional<Blueprint>> blueprints;
};

void Apply(Blueprint& blueprint, const ContentNode& node);

Blueprint Describe(const ContentNode& node) {
    Blueprint blueprint;
    if (const ContentNode* from = node.Find("from")) {
        const Blueprint* base = Blueprint::Load(from->AsText(), ".yaml");
        if (!base) from->Fail("there is no template '" + from->AsText() + "', or it includes itself");
        // A copy, so that the changes below leave the cached template as it is for its other
        // users.
        blueprint = *base;
    }
    if (const ContentNode* name = node.Find("name")) blueprint.name = name->AsText();
    Apply(blueprint, node);
    return blueprint;
}

// Components are matched by type, so an object has at most one entry for each. A null entry
// removes one that is there, but adds one that is not.
void ApplyComponent(Blueprint& blueprint, const ContentNode& entry) {
    auto& components = blueprint.components;
    auto described =
        std::ranges::find(components, entry.Key(), [](const Blueprint::ComponentEntry& p) { return p.entry->Key(); });
    if (described == components.end()) {
        described = components.insert(described, {&entry, {}});
    } else if (entry.IsNull()) {
        components.erase(described);
        return;
    }
    for (const ContentNode& field : entry.Entries()) {
        // The names are compared both ways round, so it does not matter which of the two was
        // written in the fuller form. The older value goes and the newer one takes its place.
        std::erase_if(described->fields, [&](const ContentNode* old) {
            return NamesField(old->Key(), field.Key()) || NamesField(field.Key(), old->Key());
        });
        described->fields.push_back(&field);
    }
}

/// Changes, replaces or removes the inherited child at `path`; false if there is none.
bool Override(Blueprint& parent, std::size_t& inheritedCount, std::string_view path, const ContentNode& node) {
    // For "Body/Hand" this finds the child "Body" and goes on inside it with "Hand".
    const std::size_t slash = path.find('/');
    // Children that the same node has just added lie past the count, so a new sibling may share
    // their name without changing them.
    const auto inherited = parent.children | std::views::take(inheritedCount);
    const auto child = std::ranges::find(inherited, path.substr(0, slash), &Blueprint::name);
    if (child == inherited.end()) return false;

    if (slash != std::string_view::npos) {
        std::size_t count = child->children.size();
        return Override(*child, count, path.substr(slash + 1), node);
    }
    if (ReadContent(node, "remove", false)) {
        parent.children.erase(child);
        // Keeps the border in place: with 3 inherited and 1 new, a removal leaves 2 inherited, and
        // the new one stays outside.
        --inheritedCount;
    } else if (node.Find("from")) {
        *child = Describe(node);
        // Describe took the name from the node or its template; the child must keep the one it was
        // found by.
        child->name = path;
    } else {
        Apply(*child, node);
    }
    return true;
}

void Apply(Blueprint& blueprint, const ContentNode& node) {
    node.AllowOnly({"name", "from", "active", "layer", "position", "rotation", "scale", "rect", "startOrder",
                    "components", "children", "remove"});
    std::size_t inheritedCount = blueprint.children.size();
    for (const ContentNode& entry : node.Entries()) {
        if (entry.Key() == "components") {
            for (const ContentNode& component : entry.Entries()) ApplyComponent(blueprint, component);
        } else if (entry.Key() == "children") {
            for (const ContentNode& child : entry.Items()) {
                const auto path = ReadContent<std::string>(child, "name", "");
                if (!path.empty() && Override(blueprint, inheritedCount, path, child)) continue;
                // Only an existing child can be reached by a path or removed, so failing here
                // keeps a misspelt name from adding a new object.
                if (path.find('/') != std::string::npos || child.Find("remove")) {
                    child.Fail("there is no inherited child '" + path + "'");
                }
                blueprint.children.push_back(Describe(child));
            }
        } else {
            blueprint.settings.push_back(&entry);
        }
    }
}

}  // namespace

const Blueprint* Blueprint::Load(std::string_view path, std::string_view extension) {
    BlueprintCache& cache = Global<BlueprintCache>();
    const std::string key = std::string(path).append(extension);
    if (const auto found = cache.blueprints.find(key); found != cache.blueprints.end()) {
        // An empty entry means that the file is still being read further up the call chain;
        // Describe turns the null into an error.
        return found->second ? &*found->second : nullptr;
    }
    const auto file = Resources::Locate(path, {&extension, 1});
    if (!file) return nullptr;

    // Marks the file as being read. The reference outlasts nested loads, since a map does not move
    // its elements.
    auto& blueprint = cache.blueprints[key];
    try {
        const ContentNode& root = cache.files.emplace_back(file->ReadContent());
        blueprint = Describe(root);
        // "Characters/Hero" gives "Hero". Without a slash, npos + 1 wraps to 0 and the whole path
        // is used.
        if (!root.Find("name")) blueprint->name = path.substr(path.rfind('/') + 1);
    } catch (const ContentError&) {
        // Left in place, the empty entry would make a later load look like a template that
        // includes itself.
        cache.blueprints.erase(key);
        throw;
    }
    return &*blueprint;
}

const ContentNode* Blueprint::Setting(std::string_view key) const {
    // A template's settings come before those laid over it, so searching from the back finds the
    // overriding one.
    for (const ContentNode* setting : settings | std::views::reverse) {
        if (setting->Key() == key) return setting;
    }
    return nullptr;
}

}  // namespace Engine
