#pragma once

#include "creatures/traits.h"
#include "modelling/mesh.h"

namespace Creatures {

/// The rigid mesh that a feature's `shape` names, standing on the origin and growing along +y. Frills, plates and
/// shells come mapped to the membrane's part of the texture.
Modelling::Mesh BuildShape(const Traits& feature);

}  // namespace Creatures
