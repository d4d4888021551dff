/*
 * Plays and stops the particle effects of reward buffs. Init first matches the effects to the
 * buffs' current state, then registers Refresh as the change callback that keeps them matched.
 */
#include "rewards/buffs/views/rv_buff_effect_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "rewards/buffs/rv_buff_manager.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(RVBuffEffectView)

void RVBuffEffectView::Init(std::span<const RVBuffInst> buffs) {
    // A second call stops here, so the callback is registered only once.
    if (std::exchange(_isInitialized, true)) {
        Log::Warning("[RVBuffPlayerEffectSystem] Init : 이미 초기화 되었습니다.");
        return;
    }
    for (const RVBuffInst& inst : buffs) Refresh(inst.RewardBuff());
    RVBuffManager::RegisterOnChangeBuffCallBack({this, &RVBuffEffectView::Refresh});
    _originScale = GetTransform().LocalScale();
}

void RVBuffEffectView::SetParent(Transform& target) {
    GetTransform().SetParent(&target, false);
    GetTransform().SetLocalPosition(Math::ZERO);
    // Overwrites a scale set earlier, so SetScale belongs after this call.
    GetTransform().SetLocalScale(Math::ONE);
}

void RVBuffEffectView::SetScale(float scale) {
    // Multiplies the stored scale, not the current one, so calls don't add up: from 2, a factor of
    // 1.5 gives 3 however often it is set.
    GetTransform().SetLocalScale(_originScale * scale);
}

void RVBuffEffectView::Refresh(const IRewardBuff& buff) {
    // Leaves before the lookup, so the warning below concerns only buffs that should have an
    // effect.
    if (!buff.ShowEffect()) return;
    const auto effect = std::ranges::find(_effects, buff.BuffType(), &EffectInfo::BuffType);
    if (effect == _effects.end()) {
        Log::Warning(Text::Format("[RVBuffEffectView] There is no effect for {0}.", buff.BuffType()));
    } else if (buff.IsActivated()) {
        effect->Particle->Play();
    } else {
        effect->Particle->Stop();
    }
}

}  // namespace Tarnwick
