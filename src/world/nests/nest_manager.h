#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class Nest;

/// Sets up and saves the scene's nests, and passes the hatchers' reports on to them.
class NestManager : public Engine::Object {
public:
    /// Must come before the hatchers are set up, or their first report is missed.
    void Init();
    void Save();
    void Release();

    /// The tutorial's nest, or null.
    Engine::Transform* Onboarding_GetFirstNestTransform() const;
    void OnCheckHatchingAll(bool isHatching);

private:
    std::vector<Engine::Ref<Nest>> _nests;
};

}  // namespace Tarnwick
