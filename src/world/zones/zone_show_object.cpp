/*
 * Switches an object on or off once the player's level reaches its own, and leaves it untouched
 * below that.
 */
#include "world/zones/zone_show_object.h"

#include "engine/scene/scene_object.h"

namespace Tarnwick {

void ZoneShowObject::SetActiveByType(int playerLevel) const {
    if (!root || playerLevel < level) return;
    if (type == EZoneModelShowingType::Show) root->SetActive(true);
    if (type == EZoneModelShowingType::Hide) root->SetActive(false);
}

}  // namespace Tarnwick
