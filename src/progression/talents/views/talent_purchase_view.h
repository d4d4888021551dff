/*
 * Declares the talent bubble and its price tag. The bubble borrows the talent it shows and decides
 * nothing about payment: it asks the talent what to display and leaves paying to the opener.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "foundation/ui/ui_base.h"
#include "progression/price_tag.h"
#include "progression/talents/talent_inst.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// A talent's price. One in videos reads as watched/needed.
class TalentPriceView : public PriceTag {
private:
    void WritePrice() override;

    ENGINE_COMPONENT(TalentPriceView, PriceTag)
};

class TalentPurchaseView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Buy;
    Engine::Ref<Engine::Button> BTN_Lock;
    Engine::Ref<Engine::SceneObject> GO_Puchased;
    Engine::Ref<Engine::SceneObject> GO_Lock;
    Engine::Ref<Engine::Image> IMG_Title;
    Engine::Ref<Engine::Label> TMP_Title;
    Engine::Ref<Engine::Label> TMP_Desc;

    ENGINE_COMPONENT(TalentPurchaseView_Base, Quillane::UIBase, BTN_Buy, BTN_Lock, GO_Puchased, GO_Lock, IMG_Title,
                     TMP_Title, TMP_Desc)
};

/// The bubble over a tapped card, which describes its talent and sells it.
class TalentPurchaseView : public TalentPurchaseView_Base {
public:
    // Must come before the first press, since the handler calls the opener unchecked.
    void Init(TalentOpener onTryOpen) { _onTryOpen = std::move(onTryOpen); }
    /// Nothing if that talent is already shown.
    void Show(const ITalentInst& inst, Engine::Vector2 pos, Engine::Color titleColor);
    void Refresh();
    // Unless immediate, shrinks the bubble first and switches it off at the end; one that is
    // already inactive stays as it is.
    void Hide(bool immdiately);

    // The target that the tutorial points at.
    Engine::RectTransform* RTF_PurchaseBtn() const { return _RTF_Purchase; }

    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float SHOW_HIDE_TIME = 0.2f;

    void OnOpenResult(ETalentOpenResult result);
    Engine::Routine Co_Show();
    Engine::Routine Co_Hide();
    void SetScale(float scale);

    Engine::Ref<Engine::RectTransform> _RTF_Purchase;
    Engine::Ref<TalentPriceView> _priceView;
    Engine::Curve _showCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Rises like the other curve: the scale is one minus its value.
    Engine::Curve _hideCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Not owned; null while hidden or closing.
    const ITalentInst* _inst = nullptr;
    TalentOpener _onTryOpen;
    // Shared by both animations, so starting one ends the other.
    Engine::RoutineHandle _coShowHide;

    ENGINE_COMPONENT(TalentPurchaseView, TalentPurchaseView_Base, _RTF_Purchase, _priceView, _showCurve, _hideCurve)
};

}  // namespace Tarnwick
