#pragma once

#include "ui/counters/wallet_hud.h"

namespace Tarnwick {

/// The gems in the wallet. The static operations reach only the registered counter, and do nothing without one.
class GemHUD : public WalletHUD {
public:
    GemHUD() : WalletHUD(ECurrencyType::Gem) {}

    /// Sets the middle point and registers the counter if it is the first; only for one marked `_isStatic`.
    void Init(Engine::Vector3 initPos);

    static void SetSpreadMiddlePos();
    static void SetSpreadQuestPos(Engine::Vector3 pos);
    static void EnableUseAbsorbFx(bool isEnable);

private:
    bool _isStatic = false;

    ENGINE_COMPONENT(GemHUD, WalletHUD, _isStatic)
};

}  // namespace Tarnwick
