#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

/// The places around the dinosaur where its allies stand. Scaling the object spreads them out.
class FormationTransformList : public Engine::Component {
public:
    const std::vector<Engine::Ref<Engine::Transform>>& GetPositions() const { return _transforms; }
    /// The slots are placed by hand, so there is nothing to work out.
    void Cal_Position() {}

private:
    std::vector<Engine::Ref<Engine::Transform>> _transforms;

    ENGINE_COMPONENT(FormationTransformList, Engine::Component, _transforms)
};

}  // namespace Tarnwick
