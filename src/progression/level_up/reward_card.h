#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"
#include "progression/sprite_set.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class RewardCard_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::SceneObject> GO_Badge;
    Engine::Ref<Engine::Image> IMG_icon;
    Engine::Ref<Engine::Label> TMP_amount;
    Engine::Ref<Engine::Label> TMP_BonusMultiple;

    ENGINE_COMPONENT(RewardCard_Base, Quillane::UIBase, GO_Badge, IMG_icon, TMP_amount, TMP_BonusMultiple)
};

/// One currency on the level-up reward panel.
class RewardCard : public RewardCard_Base {
public:
    /// A multiple of 2 or more is shown on a badge. Unless `immdiately`, the card grows in after `delay`.
    void Show(ECurrencyType type, int amount, int bonusMultipleValue, bool immdiately, float delay);
    void Hide() { GetObject().SetActive(false); }

private:
    static constexpr float SHOW_TIME = 0.2f;

    Engine::Routine Co_Show(float delay);
    void SetScale(float scale);

    std::vector<CurrencyInfo> _infos;
    Engine::Curve _showAnimCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    SpriteSet<ECurrencyType> _iconSet;
    Engine::RoutineHandle _coShow;

    ENGINE_COMPONENT(RewardCard, RewardCard_Base, _infos, _showAnimCurve)
};

}  // namespace Tarnwick
