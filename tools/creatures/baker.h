#pragma once

#include <vector>

#include "creatures/repertoire.h"

namespace Creatures {

/// One finished entry of a recipe file.
struct Creature {
    Role role;
    Modelling::Model model;
    float walkSpeed = 0;  ///< The ground speeds at which its feet do not slip.
    float runSpeed = 0;
};

/// Builds every entry of a recipe file that has a `role`; the others exist only for entries to be `like`.
/// Throws a `RecipeError` for anything that is missing, malformed, unknown or over the triangle budget.
std::vector<Creature> Bake(const Recipe& file, const Recipe& gear);

}  // namespace Creatures
