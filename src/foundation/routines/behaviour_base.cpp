#include "foundation/routines/behaviour_base.h"

#include "engine/scene/register.h"

namespace Quillane {

ENGINE_REGISTER(BehaviourBase)

}  // namespace Quillane
