#pragma once

#include <string>
#include <vector>

#include "modelling/recipe.h"

namespace Creatures {

using Modelling::Recipe;

/// A recipe seen through its `like:` ancestors: maps merge at every depth, and the nearest value wins.
class Traits {
public:
    explicit Traits(const Recipe& recipe) : _layers{recipe} {}

    /// The entry `name` of a recipe file, on top of the entries that it is like.
    static Traits Resolve(const Recipe& file, const std::string& name);

    explicit operator bool() const;
    Traits operator[](const std::string& key) const;
    /// The nearest value.
    const Recipe* operator->() const;
    /// The keys of all layers, the furthest ancestor's first, without those that are set to `none`.
    std::vector<std::string> Keys() const;

private:
    Traits() = default;

    std::vector<Recipe> _layers;  ///< Nearest first.
};

/// The colour that a node gives, either in digits or as a name in the creature's `colors`.
glm::vec3 ReadColor(const Traits& creature, const Traits& node);

}  // namespace Creatures
