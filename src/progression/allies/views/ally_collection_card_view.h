/*
 * Declares a pooled cell of the ally collection, which is given its callback once through `Init`
 * and can then be refreshed with one ally after another, or with none.
 */
#pragma once

#include "foundation/pools/pool_object.h"
#include "foundation/ui/ui_base.h"
#include "progression/allies/views/ally_screen_actions.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tarnwick {

class AllyCard;

class AllyCollectionCardView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Button;
    Engine::Ref<Engine::SceneObject> GO_AllyEmptyCard;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_Button;

    ENGINE_COMPONENT(AllyCollectionCardView_Base, Quillane::UIBase, BTN_Button, GO_AllyEmptyCard, RTF_Onboarding_Button)
};

/// One cell of the collection grid.
class AllyCollectionCardView : public AllyCollectionCardView_Base, public Quillane::IPoolObject {
public:
    void Init(AllyPress evtPress) { _evtPress = std::move(evtPress); }
    /// Without an ally it is a filler.
    void Refresh(const IAllyInst* ally);
    OnboardingInfo Onboarding_GetInfo() const;

    // Only activates the object. The content is still that of the last use until `Refresh` is
    // called.
    void OnGet() override { GetObject().SetActive(true); }
    void OnButtonEvent(Engine::Button& button) override;

private:
    Engine::Ref<AllyCard> _card;
    AllyPress _evtPress;
    // Not owned, and null for a filler. It has to stay valid as long as the cell can be pressed.
    const IAllyInst* _ally = nullptr;

    ENGINE_COMPONENT(AllyCollectionCardView, AllyCollectionCardView_Base, _card)
};

}  // namespace Tarnwick
