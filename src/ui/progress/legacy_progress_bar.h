#pragma once

#include "engine/core/enum.h"
#include "engine/scene/asset.h"
#include "foundation/routines/behaviour_base.h"

namespace Engine {
class Image;
class RectMask;
class Sprite;
}  // namespace Engine

namespace Tarnwick::Legacy {

/// A bar that shows a fraction from 0 to 1.
class ProgressBarBase : public Quillane::BehaviourBase {
public:
    /// Clamps; NaN is an empty bar.
    virtual void SetProgress(float percent);
    float Percent() const { return _percent; }

    const Engine::Asset<Engine::Sprite>& Bar() const;
    void SetBar(const Engine::Asset<Engine::Sprite>& sprite);
    Engine::Color BarColor() const;
    void SetBarColor(Engine::Color color);

protected:
    /// How much of the bar is drawn.
    float ShownShare() const { return _isReverse ? 1 - _percent : _percent; }

    bool _isReverse = false;
    Engine::Ref<Engine::Image> _imgBar;
    float _percent = 0;

    ENGINE_COMPONENT(ProgressBarBase, Quillane::BehaviourBase, _isReverse, _imgBar)
};

/// Fills its image.
class ProgressBar : public ProgressBarBase {
public:
    void SetProgress(float percent) override;

    ENGINE_COMPONENT(ProgressBar, ProgressBarBase)
};

/// Uncovers its image by the padding of a mask.
class ProgressBar_Mask : public ProgressBarBase {
public:
    /// The side that the bar grows from.
    enum class PivotType : int { Left, Right, Top, Bottom };

    void SetProgress(float percent) override;

private:
    Engine::Ref<Engine::RectTransform> _rtfSelf;
    Engine::Ref<Engine::RectMask> _rectMask2D;
    PivotType _pivotType = PivotType::Left;

    ENGINE_COMPONENT(ProgressBar_Mask, ProgressBarBase, _rtfSelf, _rectMask2D, _pivotType)
};

ENGINE_ENUM(ProgressBar_Mask::PivotType, Left, Right, Top, Bottom)

}  // namespace Tarnwick::Legacy
