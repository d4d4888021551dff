/*
 * Lists key counters as they start, and keeps a launch point that can be stored early and applied
 * later.
 */
#include "ui/counters/key_a_hud.h"

#include "engine/engine.h"
#include "session/economy/currency_manager.h"
#include "ui/counters/counter_roster.h"

namespace Tarnwick {

ENGINE_REGISTER(KeyA_HUD)

using Roster = CounterRoster<KeyA_HUD>;

// Stores the point without applying it; icons take it up when `SetSpreadPosByCachePos` runs.
void KeyA_HUD::InitStaticCachePos(Engine::Vector3 cachePos) {
    Roster::Get().SetHomePoint(cachePos);
}

void KeyA_HUD::SetSpreadPosByCachePos() {
    Roster::Get().SetSpreadPoint(Roster::Get().HomePoint());
}

void KeyA_HUD::_Start() {
    Roster::Get().Add(*this);
}

int KeyA_HUD::GetCurrencyValue_FromUserData() const {
    return CurrencyManager::GetCurrencyAmount(ECurrencyType::Key_A);
}

}  // namespace Tarnwick
