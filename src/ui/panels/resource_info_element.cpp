/*
 * Registers the element's two component types with the engine and adds no behaviour.
 */
#include "ui/panels/resource_info_element.h"

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Tarnwick {

ENGINE_REGISTER(ResourceInfoElement_Base)
ENGINE_REGISTER(ResourceInfoElement)

}  // namespace Tarnwick
