#pragma once

#include <set>
#include <vector>

#include "world/places/zone_trigger_object.h"

namespace Engine {
class Animator;
}

namespace Tarnwick {

/// The monument of the main quest, which shows the evolution stones gathered so far.
class AncientStone : public ZoneTriggerObject {
public:
    EZoneObjectType Type() const override { return EZoneObjectType::AncientStone; }

    /// Shows exactly the stones with these indexes. With `isShowing`, those that are new fly into their places.
    void PlayGatherStone(const std::set<int>& stoneIdxSet, bool isShowing);

private:
    static constexpr float SOUND_DELAY = 0.75f;

    bool OpensScreen() const override { return true; }
    void OnInit() override;
    void OnEnterTriggerProcess(Engine::Collider* col) override;
    void OnExitTriggerProcess(Engine::Collider* col) override;

    std::vector<Engine::Ref<Engine::Animator>> _stoneArr;

    ENGINE_COMPONENT(AncientStone, ZoneTriggerObject, _stoneArr)
};

}  // namespace Tarnwick
