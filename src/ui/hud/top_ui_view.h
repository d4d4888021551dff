#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

class AmberHUD;
class ExpHUD;
class GemHUD;
class HPInfoView;
class MeatHUD;
struct HPData;

/// The widgets of `TopUIView`.
class TopUIView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Option;

    ENGINE_COMPONENT(TopUIView_Base, Quillane::UIBase, BTN_Option)
};

/// The strip along the top: experience, wallet, hit points and the options button.
class TopUIView : public TopUIView_Base {
public:
    /// `hudStartPos` is where the counters' icons fly from unless a reward says otherwise. Leaves the strip hidden.
    void Init(Engine::Vector3 hudStartPos, std::function<void()> onClickOptionBtn);
    void Release();
    void Show();
    void Hide();

    void OnChangedHP(const HPData& hpData);
    void EnableHUDFx();
    void DisableHUDFx();

    void OnButtonEvent(Engine::Button& button) override;

private:
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<MeatHUD> _meatHUD;
    Engine::Ref<AmberHUD> _amberHUD;
    Engine::Ref<GemHUD> _gemHUD;
    Engine::Ref<ExpHUD> _expHUD;
    Engine::OptionalRef<HPInfoView> _hpInfoView;
    std::function<void()> _onClickOptionBtnEvent;

    ENGINE_COMPONENT(TopUIView, TopUIView_Base, _group, _meatHUD, _amberHUD, _gemHUD, _expHUD, _hpInfoView)
};

}  // namespace Tarnwick
