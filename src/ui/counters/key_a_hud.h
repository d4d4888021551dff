#pragma once

#include "ui/counters/wallet_hud.h"

namespace Tarnwick {

/// The keys in the wallet.
class KeyA_HUD : public WalletHUD {
public:
    KeyA_HUD() : WalletHUD(ECurrencyType::Key_A) {}

    static void InitStaticCachePos(Engine::Vector3 cachePos);
    /// Has the icons of every key counter fly from that point.
    static void SetSpreadPosByCachePos();

private:
    void _Start() override;
    int GetCurrencyValue_FromUserData() const override;

    ENGINE_COMPONENT(KeyA_HUD, WalletHUD)
};

}  // namespace Tarnwick
