#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Tarnwick {

class AllyUnit;

/// Makes allies for the field and for display. A failure is logged and gives null.
class AllyUnitGenerator {
public:
    /// The one template that all allies share.
    static constexpr std::string_view PREFAB_PATH = "Ally/Raptor_Ally";

    /// An initialised unit; `rot` is in Euler angles.
    static AllyUnit* Generate(int allyID, Engine::Vector3 pos, Engine::Vector3 rot);
    /// The ally's bare model, which faces -z.
    static Engine::SceneObject* GenerateModel(int allyID, Engine::Transform* parent);
};

}  // namespace Tarnwick
