#include "app/shell/menu.h"

#include "engine/scene/register.h"

namespace Quillane {

ENGINE_REGISTER(Menu)

}  // namespace Quillane
