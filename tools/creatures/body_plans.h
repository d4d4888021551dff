#pragma once

#include "creatures/figure.h"

/// Each plan turns a recipe's proportions into a bare skinned body. All of them provide the joints "Hips", "Head",
/// "Center" and "Mouth".
namespace Creatures {

/// Anything with a tail. Surfaces: "spine" (0 tail tip, 1 hips, 2 chest, 3 skull), "head" (0 nape, 1 brow, 2 nose).
void BuildBeast(Figure& figure);

/// Surfaces: "spine" (0 seat, 1 collar) and "head" (0 chin, 1 crown), both with the face at 180 degrees.
void BuildHuman(Figure& figure);

/// Only joints, for features to hang on: a hull ("Hips"), a turret ("Head") and a recoiling "Barrel".
void BuildMachine(Figure& figure);

}  // namespace Creatures
