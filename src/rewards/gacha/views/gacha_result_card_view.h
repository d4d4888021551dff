#pragma once

#include "data/kinds/currency_type.h"
#include "foundation/pools/pool_object.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Label;
}

namespace Tarnwick {

class AllyCard;
class IAllyInst;

/// The widgets of `GachaResultCardView`.
class GachaResultCardView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::RectTransform> RTF_Meat;
    Engine::Ref<Engine::Label> TMP_Count;

    ENGINE_COMPONENT(GachaResultCardView_Base, Quillane::UIBase, RTF_Meat, TMP_Count)
};

/// One card of the result screen: an ally, or the meat.
class GachaResultCardView : public GachaResultCardView_Base, public Quillane::IPoolObject {
public:
    void SetAlly(const IAllyInst& ally, int count);
    /// Only meat has a card.
    void SetCurrency(ECurrencyType type, int count);

private:
    Engine::Ref<AllyCard> _allyCard;

    ENGINE_COMPONENT(GachaResultCardView, GachaResultCardView_Base, _allyCard)
};

}  // namespace Tarnwick
