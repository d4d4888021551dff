/*
 * Declares the buff card in two layers: a base that holds the widget references and a derived
 * class with the behaviour. The popup initialises each card with a buff and two handlers, then
 * asks it to refresh its face and its clock.
 */
#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"
#include "rewards/buffs/rv_buff_inst.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `RVBuffDetailView`.
class RVBuffDetailView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::RectTransform> RTF_Buff_Activated;
    Engine::Ref<Engine::Image> IMG_Buff_Activated;
    Engine::Ref<Engine::Label> TMP_Type_Activated;
    Engine::Ref<Engine::Label> TMP_Percent_Activated;
    Engine::Ref<Engine::Label> TMP_Duration_Activated;
    Engine::Ref<Engine::RectTransform> RTF_Buff_Deactivated;
    Engine::Ref<Engine::Image> IMG_Buff_Deactivated;
    Engine::Ref<Engine::Label> TMP_Type_Deactivated;
    Engine::Ref<Engine::Label> TMP_Percent_Deactivated;
    Engine::Ref<Engine::Label> TMP_Duration_Deactivated;
    Engine::Ref<Engine::Label> TMP_Buff_Name;
    Engine::Ref<Engine::Label> TMP_Time;
    Engine::Ref<Engine::Button> BTN_Get;
    Engine::Ref<Engine::Button> BTN_GetFree;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_GetFree;

    ENGINE_COMPONENT(RVBuffDetailView_Base, Quillane::UIBase, RTF_Buff_Activated, IMG_Buff_Activated,
                     TMP_Type_Activated, TMP_Percent_Activated, TMP_Duration_Activated, RTF_Buff_Deactivated,
                     IMG_Buff_Deactivated, TMP_Type_Deactivated, TMP_Percent_Deactivated, TMP_Duration_Deactivated,
                     TMP_Buff_Name, TMP_Time, BTN_Get, BTN_GetFree, RTF_Onboarding_GetFree)
};

/// The card of one offered buff. A player's very first attack buff is free.
class RVBuffDetailView : public RVBuffDetailView_Base {
public:
    using BuffHandler = std::function<void(int buffId)>;

    /// `Unknown` before `Init`.
    ERewardBuffType BuffType() const;

    // `inst` is read here, but its reward buff is kept by address and must outlive the card. Both
    // handlers must be callable, since a tap invokes them without a check.
    void Init(const RVBuffInst& inst, BuffHandler onGetFree, BuffHandler onPlayRV);
    /// Turns up the face that fits the buff's state.
    void Refresh();
    // Rewrites only the clock text, and only while the buff runs, so it is cheap enough for the
    // popup to call from its LateUpdate.
    void RefreshTime();
    void StartOnboarding();
    void OnButtonEvent(Engine::Button& button) override;

private:
    // Shows one of the two buttons and hides the other, so a card never offers both.
    void ShowFreeButton(bool isFree);

    // Not owned. While it is null, refreshes and taps do nothing.
    const IRewardBuff* _buff = nullptr;
    BuffHandler _onGetFree;
    BuffHandler _onPlayRV;

    ENGINE_COMPONENT(RVBuffDetailView, RVBuffDetailView_Base)
};

}  // namespace Tarnwick
