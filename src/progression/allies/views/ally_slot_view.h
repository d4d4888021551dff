#pragma once

#include "data/kinds/currency_type.h"
#include "foundation/pools/pool_object.h"
#include "foundation/ui/ui_base.h"
#include "progression/allies/views/ally_screen_actions.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Tarnwick {

class AllyCard;
class PriceView;

/// The face of a slot that holds nobody.
class AllySlotCard : public Quillane::UIBase {
public:
    /// The values of the animator's "iState".
    enum class EState : int { Locked = 1, Unlockable = 2, Unlock = 3 };

    void Refresh(bool isUnlockable, bool isUnlocked, ECurrencyType priceType, int price, int paidPrice);

private:
    Engine::Ref<Engine::Animator> AMT_Animator;
    Engine::Ref<PriceView> _priceView;

    ENGINE_COMPONENT(AllySlotCard, Quillane::UIBase, AMT_Animator, _priceView)
};

class AllySlotView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Button;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_Button;

    ENGINE_COMPONENT(AllySlotView_Base, Quillane::UIBase, BTN_Button, RTF_Onboarding_Button)
};

/// One place in the team strip: its ally's card, or else its own.
class AllySlotView : public AllySlotView_Base, public Quillane::IPoolObject {
public:
    /// The values of the animator's "iState".
    enum class EState : int { Locked = 1, Unequipped = 2, Equipped = 3 };

    void Init(AllySlotPress evtPressSlot) { _evtPressSlot = std::move(evtPressSlot); }
    void Refresh(const IAllyInst* ally, const IAllySlotInst& slot);
    OnboardingInfo Onboarding_GetInfo() const;

    void OnGet() override { GetObject().SetActive(true); }
    void OnButtonEvent(Engine::Button& button) override;

private:
    Engine::Ref<Engine::Animator> AMT_Animator;
    Engine::Ref<AllyCard> _card;
    Engine::Ref<AllySlotCard> _slotCard;
    AllySlotPress _evtPressSlot;
    const IAllyInst* _ally = nullptr;
    const IAllySlotInst* _slot = nullptr;

    ENGINE_COMPONENT(AllySlotView, AllySlotView_Base, AMT_Animator, _card, _slotCard)
};

}  // namespace Tarnwick
