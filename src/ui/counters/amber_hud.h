#pragma once

#include "ui/counters/wallet_hud.h"

namespace Tarnwick {

/// The amber in the wallet. The static operations reach only the registered counter, and do nothing without one.
class AmberHUD : public WalletHUD {
public:
    AmberHUD() : WalletHUD(ECurrencyType::Amber) {}

    /// Sets the middle point and registers the counter if it is the first; only for one marked `_isStatic`.
    void Init(Engine::Vector3 initPos);

    static void SetSpreadMiddlePos();
    static void SetSpreadQuestPos(Engine::Vector3 pos);
    static void EnableUseAbsorbFx(bool isEnable);

private:
    bool _isStatic = false;

    ENGINE_COMPONENT(AmberHUD, WalletHUD, _isStatic)
};

}  // namespace Tarnwick
