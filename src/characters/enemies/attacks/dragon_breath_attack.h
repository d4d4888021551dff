#pragma once

#include "characters/enemies/attacks/attack_pattern.h"

namespace Tarnwick {

class AreaMarker;

/// Takes aim over a wide warning sector, then burns a narrower one twice a second.
class DragonBreathAttack final : public AttackPattern {
public:
    using AttackPattern::AttackPattern;

private:
    static constexpr float START_BREATH_PROGRESS = 0.23f;
    static constexpr float END_BREATH_PROGRESS = 0.7f;
    static constexpr float DAMAGING_CYCLE_SECOND = 0.5f;
    static constexpr float AREA_TOTAL_DEGREE = 130.0f;

    void OnStop() override;
    void OnUpdate() override;

    void ShowPreArea();
    void HideArea();
    void StartFire();
    void Burn();
    void StopFire();
    bool IsInArea() const;

    bool _isBreathingFire = false;
    double _nextDamagableTime = 0.0;
    Engine::Vector3 _forwardDir{};  ///< Where the head points.
    Engine::Ref<AreaMarker> _areaMarker;
};

}  // namespace Tarnwick
