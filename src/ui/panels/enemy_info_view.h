#pragma once

#include <vector>

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Slider;
}  // namespace Engine

namespace Tarnwick {

class DropItemInfo;
class DropItemView;

/// The widgets of `EnemyInfoView`.
class EnemyInfoView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Attack;
    Engine::Ref<Engine::RectTransform> RTF_UpperGroup;
    Engine::Ref<Engine::RectTransform> RTF_LowerGroup;
    Engine::Ref<Engine::RectTransform> RTF_Attack;
    Engine::Ref<Engine::Label> TMP_DamageTxt;

    ENGINE_COMPONENT(EnemyInfoView_Base, Quillane::UIBase, IMG_Attack, RTF_UpperGroup, RTF_LowerGroup, RTF_Attack,
                     TMP_DamageTxt)
};

/// The panel over an enemy: its hit points, its damage and what it drops. It hides when left alone for a while.
class EnemyInfoView : public EnemyInfoView_Base {
public:
    static constexpr float MAX_SHOWING_TIME = 5;

    Engine::Event<> OnHide;

    void Init() { Hide(); }
    /// Shows the panel. `hpValue` is a fraction; a missing or empty list of drops is an error.
    void SetInfo(float hpValue, float damage_min, float damage_max, const std::vector<DropItemInfo>* dropItemInfos);
    void Show();
    void Hide();

private:
    void LateUpdate() override;
    void ShowDamage(float min, float max);
    void ShowDrops(const std::vector<DropItemInfo>* dropItemInfos);

    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::Slider> _SLD_HpGauge;
    std::vector<Engine::Ref<DropItemView>> _dropItemViews;
    float _showTimer = 0;
    bool _isShowing = true;  // So that the first Hide takes effect.

    ENGINE_COMPONENT(EnemyInfoView, EnemyInfoView_Base, _group, _SLD_HpGauge, _dropItemViews)
};

}  // namespace Tarnwick
