#pragma once

#include "ui/counters/wallet_hud.h"

namespace Tarnwick {

/// The meat in the wallet. The static operations reach every meat counter that has started; each starts with its
/// flying icons off. Whoever grants meat first says where they fly from, as a world position on the canvas.
class MeatHUD : public WalletHUD {
public:
    MeatHUD() : WalletHUD(ECurrencyType::Meat) {}

    /// Sets the middle point.
    void Init(Engine::Vector3 initPos);

    static void SetSpreadMiddlePosAll();
    static void SetSpreadQuestPosAll(Engine::Vector3 pos);
    static void EnableUseAbsorbFxAll(bool isEnable);

private:
    void _Start() override;

    ENGINE_COMPONENT(MeatHUD, WalletHUD)
};

}  // namespace Tarnwick
