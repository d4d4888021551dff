/*
 * Declares the popup that holds the buff cards, with its close button in a base class and the
 * showing state and closing callback in the derived one.
 */
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "rewards/buffs/views/rv_buff_detail_view.h"

namespace Tarnwick {

/// The widgets of `RVBuffPopupView`.
class RVBuffPopupView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Close;

    ENGINE_COMPONENT(RVBuffPopupView_Base, Quillane::UIBase, BTN_Close)
};

/// A card for each buff on offer.
class RVBuffPopupView : public RVBuffPopupView_Base {
public:
    void Init(std::span<const RVBuffInst> buffs, const RVBuffDetailView::BuffHandler& onGetFree,
              const RVBuffDetailView::BuffHandler& onPlayRV);
    /// Nothing if it is showing.
    void Show(std::function<void()> onHide = {});
    // Also safe to call when nothing is showing: with no stored callback it only deactivates the
    // object.
    void Hide();
    void Refresh();
    void OnButtonEvent(Engine::Button& button) override;

private:
    void LateUpdate() override;

    // Cards beyond the number of buffs keep no buff and ignore refreshes.
    std::vector<Engine::Ref<RVBuffDetailView>> _detailViews;

    bool _isShowing = false;
    std::function<void()> _onHide;

    ENGINE_COMPONENT(RVBuffPopupView, RVBuffPopupView_Base, _detailViews)
};

}  // namespace Tarnwick
