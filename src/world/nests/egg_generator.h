#pragma once

namespace Engine {
class Transform;
}

namespace Tarnwick {

class Egg;

/// Makes the eggs that lie in nests and hatchers. A failure is logged and gives null.
class EggGenerator {
public:
    /// A copy, under `tf`, of the model of that `EEggType`. The caller gives it its id.
    static Egg* Generate(int eggId, Engine::Transform* tf);
    /// The tutorial's egg, which looks like a bronze one.
    static Egg* Onboarding_Generate(Engine::Transform* tf);
};

}  // namespace Tarnwick
