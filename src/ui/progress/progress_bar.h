#pragma once

#include "engine/core/enum.h"
#include "engine/scene/asset.h"
#include "foundation/routines/behaviour_base.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// A bar that keeps a fraction from 0 to 1 and redraws itself after every change.
class ProgressBarBase : public Quillane::BehaviourBase {
public:
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    void Refresh() { OnRefresh(); }

    const Engine::Asset<Engine::Sprite>& GetSprite() const;
    void SetSprite(const Engine::Asset<Engine::Sprite>& sprite);
    Engine::Color GetColor() const;
    void SetColor(Engine::Color color);

    /// How much of the bar is drawn.
    float CalculateFillAmount() const { return _isReverseProgress ? 1 - _progress : _progress; }

protected:
    virtual void OnRefresh() = 0;

    Engine::Ref<Engine::RectTransform> RTF_Self;
    Engine::Ref<Engine::RectTransform> RTF_Image;
    Engine::Ref<Engine::Image> IMG_Image;
    bool _isReverseProgress = false;
    float _progress = 0;

    ENGINE_COMPONENT(ProgressBarBase, Quillane::BehaviourBase, RTF_Self, RTF_Image, IMG_Image, _isReverseProgress,
                     _progress)
};

/// Fills its image.
class ProgressBar_Filled : public ProgressBarBase {
    void OnRefresh() override;

    ENGINE_COMPONENT(ProgressBar_Filled, ProgressBarBase)
};

/// Uncovers its image, which stays still, by resizing a mask around it.
class ProgressBar_Masked : public ProgressBarBase {
public:
    /// The side that the bar grows from.
    enum class FillPivotType : int { Unknown = -1, Left, Right, Top, Bottom };

private:
    void OnRefresh() override;

    Engine::Ref<Engine::RectTransform> RTF_Mask;
    FillPivotType _pivot = FillPivotType::Left;

    ENGINE_COMPONENT(ProgressBar_Masked, ProgressBarBase, RTF_Mask, _pivot)
};

ENGINE_ENUM(ProgressBar_Masked::FillPivotType, Unknown, Left, Right, Top, Bottom)

}  // namespace Tarnwick
