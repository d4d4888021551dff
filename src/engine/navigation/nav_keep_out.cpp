/*
 * Lists the object with the global NavWorld just while it is enabled, and scales its radius by the
 * world x scale alone.
 */
#include "engine/navigation/nav_keep_out.h"

#include "engine/core/global.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(NavKeepOut)

float NavKeepOut::Radius() const {
    return _radius * GetTransform().WorldScale().x;
}

void NavKeepOut::OnEnable() {
    Global<NavWorld>().Add(*this);
}

void NavKeepOut::OnDisable() {
    Global<NavWorld>().Remove(*this);
}

}  // namespace Engine
