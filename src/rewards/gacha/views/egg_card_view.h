#pragma once

#include "foundation/ui/ui_base.h"

namespace Tarnwick {

class AllyCard;
class IAllyInst;

/// The card that comes out of an egg: the ally, the number drawn, and how far that has filled its experience.
class EggCardView : public Quillane::UIBase {
public:
    void Refresh(const IAllyInst& ally, int count);

private:
    Engine::Ref<AllyCard> _allyCard;

    ENGINE_COMPONENT(EggCardView, Quillane::UIBase, _allyCard)
};

}  // namespace Tarnwick
