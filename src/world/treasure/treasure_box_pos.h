#pragma once

#include <vector>

#include "data/kinds/condition_type.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// A place where a box may appear.
class TreasureBoxPos : public Engine::Component {
public:
    Engine::Transform& Area() const { return GetTransform(); }

    ENGINE_COMPONENT(TreasureBoxPos, Engine::Component)
};

/// Hands a list of places to the `TreasureBoxManager` as it starts. The tables name a place by its number in that
/// order: hidden ones from 0, field ones from 1.
class TreasureBoxPosParents : public Engine::Component {
    void Start() override;

    EConditionType _conditionType = EConditionType::Unknown;
    std::vector<Engine::Ref<TreasureBoxPos>> _treasureBoxParents;

    ENGINE_COMPONENT(TreasureBoxPosParents, Engine::Component, _conditionType, _treasureBoxParents)
};

}  // namespace Tarnwick
