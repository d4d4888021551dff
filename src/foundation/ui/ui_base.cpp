/*
 * Registers the views' base component with the engine's component system.
 */
#include "foundation/ui/ui_base.h"

#include "engine/scene/register.h"

namespace Quillane {

ENGINE_REGISTER(UIBase)

}  // namespace Quillane
