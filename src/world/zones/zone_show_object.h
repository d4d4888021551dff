#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace Engine {
class SceneObject;
}

namespace Tarnwick {

/// What happens to an object when its level is reached.
enum class EZoneModelShowingType : int {
    Unknown = -1,
    Show = 1,
    Hide = 2,
};
ENGINE_ENUM(EZoneModelShowingType, Unknown, Show, Hide)

/// An object of a zone that appears or disappears for good from some level on.
struct ZoneShowObject {
    int level = -1;
    Engine::Ref<Engine::SceneObject> root;
    EZoneModelShowingType type = EZoneModelShowingType::Unknown;

    void SetActiveByType(int playerLevel) const;

    ENGINE_FIELDS(ZoneShowObject, level, root, type)
};

}  // namespace Tarnwick
