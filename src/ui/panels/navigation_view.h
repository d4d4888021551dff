#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `NavigationView`.
class NavigationView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_House;
    Engine::Ref<Engine::Image> IMG_Compass;
    Engine::Ref<Engine::RectTransform> RTF_Root;
    Engine::Ref<Engine::RectTransform> RTF_Infos;
    Engine::Ref<Engine::RectTransform> RTF_Anchor;
    Engine::Ref<Engine::Label> TMP_Distance;

    ENGINE_COMPONENT(NavigationView_Base, Quillane::UIBase, IMG_House, IMG_Compass, RTF_Root, RTF_Infos, RTF_Anchor,
                     TMP_Distance)
};

/// An arrow that circles one object and points to a distant other, with the distance. The play screen does not use it.
class NavigationView : public NavigationView_Base {
public:
    /// How far from the object the arrow stands at level 1, and how much further at each level after.
    static constexpr float DIR_CORRECTION_VALUE = 8;
    static constexpr float CORRECTION_VALUE_PER_LEVEL = 2;
    /// Nearer than this, it hides.
    static constexpr int MIN_DISTANCE_VALUE = 15;

    void Init(Engine::Transform* from, bool isEnable);
    void ChangeToTarget(Engine::Transform* target);
    void SetPosCorrection(int level) { _correctionValue = level; }

    void Show(bool immediate);
    void Hide();
    void RotateInfos();
    /// Also switches it on.
    void PlayAnim_Appear();

private:
    void Update() override;

    Engine::Ref<Engine::RectTransform> _RTF_Distance;
    Engine::Ref<Engine::CanvasGroup> _CVG_Root;
    Engine::OptionalRef<Engine::Animator> _AMT_Root;
    Engine::Ref<Engine::Transform> _fromTarget;
    Engine::Ref<Engine::Transform> _toTarget;
    bool _isEnable = false;
    int _correctionValue = 0;

    ENGINE_COMPONENT(NavigationView, NavigationView_Base, _RTF_Distance, _CVG_Root, _AMT_Root)
};

}  // namespace Tarnwick
