#pragma once

#include "creatures/traits.h"

namespace Creatures {

/// Whether a point of the hide is marked. x counts repeats along the body; y is 0 on the spine and 1 low on the flank.
using Marking = bool (*)(glm::vec2 point);

/// The marking that a node names; a plain hide when it is absent.
Marking ReadMarking(const Traits& name);

}  // namespace Creatures
