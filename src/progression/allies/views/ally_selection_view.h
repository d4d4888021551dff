#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"
#include "progression/allies/views/animate_view.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tarnwick {

class AllyCard;
class IAllyInst;

/// An ally's card that can be pressed.
class AllySelectionCard : public Quillane::UIBase {
public:
    void Init(std::function<void()> evtPress) { _evtPress = std::move(evtPress); }
    void Refresh(const IAllyInst& ally);

    void OnButtonEvent(Engine::Button& button) override;

private:
    Engine::Ref<Engine::Button> BTN_Button;
    Engine::Ref<AllyCard> _card;
    std::function<void()> _evtPress;

    ENGINE_COMPONENT(AllySelectionCard, Quillane::UIBase, BTN_Button, _card)
};

/// Takes the grid's place while the player chooses whom an ally is to replace.
class AllySelectionView : public AnimatedView {
public:
    void Init(std::function<void()> evtPressSelectionCard) { _selectionCard->Init(std::move(evtPressSelectionCard)); }
    void Refresh(const IAllyInst& ally) { _selectionCard->Refresh(ally); }

private:
    Engine::Ref<AllySelectionCard> _selectionCard;

    ENGINE_COMPONENT(AllySelectionView, AnimatedView, _selectionCard)
};

}  // namespace Tarnwick
