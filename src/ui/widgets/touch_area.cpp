/*
 * Registers the component; the class adds no behaviour of its own.
 */
#include "ui/widgets/touch_area.h"

#include "engine/scene/register.h"

namespace Tarnwick {

ENGINE_REGISTER(TouchArea)

}  // namespace Tarnwick
