#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/buffs/rv_buff_inst.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

/// The auras around the dinosaur, one for each kind of running buff that has an effect.
class RVBuffEffectView : public Engine::Component {
public:
    /// The aura of one kind.
    struct EffectInfo {
        ERewardBuffType BuffType = ERewardBuffType::Unknown;
        Engine::Ref<Engine::ParticleSystem> Particle;

        ENGINE_FIELDS(EffectInfo, BuffType, Particle)
    };

    /// Shows those of `buffs` that run, and from then on follows every reward buff.
    void Init(std::span<const RVBuffInst> buffs);
    void SetParent(Engine::Transform& target);
    /// As a factor of the scale that it started with.
    void SetScale(float scale);

private:
    void Refresh(const IRewardBuff& buff);

    std::vector<EffectInfo> _effects;

    Engine::Vector3 _originScale = Engine::Math::ONE;
    bool _isInitialized = false;

    ENGINE_COMPONENT(RVBuffEffectView, Engine::Component, _effects)
};

}  // namespace Tarnwick
