#pragma once

#include "ui/counters/wallet_hud.h"

namespace Tarnwick {

namespace Legacy {
class ProgressView;
}

/// The player's level and experience bar.
class ExpHUD : public GameHUD {
public:
    static constexpr std::string_view STR_MAX = "MAX";

    /// Sets the middle point, and registers the counter if it is the first.
    void Init(Engine::Vector3 middlePos);

    // These two reach the registered counter.
    static void SetSpreadMiddlePos();
    static void SetSpreadQuestPos(Engine::Vector3 pos);
    static void EnableUseAbsorbFxAll(bool isEnable);

private:
    void _Start() override;
    void RegistEvent(const Engine::Handler<int>& callback) override;
    void UnregistEvent(const Engine::Handler<int>& callback) override;
    void _ApplyValue_ForUI(int value) override;
    int GetCurrencyValue_FromUserData() const override;

    Engine::Ref<Legacy::ProgressView> _progressView;
    Engine::Ref<Engine::Label> TMP_LevelTxt;

    ENGINE_COMPONENT(ExpHUD, GameHUD, _progressView, TMP_LevelTxt)
};

}  // namespace Tarnwick
