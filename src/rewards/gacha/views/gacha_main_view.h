#pragma once

#include <functional>
#include <vector>

#include "rewards/gacha/views/gacha_result_view.h"

namespace Tarnwick {

class AnimSyncSender;
class GachaOpenView;

/// The widgets of `GachaMainView`.
class GachaMainView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_SkipToResult;
    Engine::Ref<Engine::Button> BTN_TapToContinue;

    ENGINE_COMPONENT(GachaMainView_Base, Quillane::UIBase, BTN_SkipToResult, BTN_TapToContinue)
};

/// The draw screen: the openings, then the results, then a tap to go on.
class GachaMainView : public GachaMainView_Base {
public:
    void Init(GachaResultView::BuyHandler onTryBuy);
    /// Without `showResult` it ends on the last opening. `done` runs when it hides.
    void Show(const GachaViewData& data, bool showResult, const GachaBonusData& bonus, std::function<void()> done);
    void Hide();
    void UpdateBonusView(int remainAdCount, int totalAdCount);
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnFinishShowOpenView(bool showResult);
    void ShowResult();
    void ShowContinueButton();

    Engine::Ref<GachaOpenView> _gachaOpenView;
    Engine::Ref<GachaResultView> _gachaResultView;
    Engine::Ref<AnimSyncSender> _animSyncSender;

    std::vector<std::function<void()>> _onHide;

    ENGINE_COMPONENT(GachaMainView, GachaMainView_Base, _gachaOpenView, _gachaResultView, _animSyncSender)
};

}  // namespace Tarnwick
