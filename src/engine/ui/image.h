#pragma once

#include "engine/core/enum.h"
#include "engine/scene/asset.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

/// The way an image grows as its fill amount rises.
enum class EFill { Right, Left, Up, Down, Clockwise, CounterClockwise };
ENGINE_ENUM(EFill, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// A sprite stretched over the rectangle, sliced if it has a border; without a sprite, plain colour.
/// Any image can be partly filled.
class Image : public Graphic {
public:
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Asset<Sprite>& sprite);
    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount) { Change(_amount, Math::Clamp01(amount)); }
    EFill Fill() const { return _fill; }
    void SetFill(EFill fill) { Change(_fill, fill); }

    /// How many units a pixel of a sliced sprite's border takes; borders that do not fit shrink.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { Change(_borderScale, scale); }

    /// Gives the rectangle the sprite's own size; nothing without a sprite.
    void SetNativeSize();
    /// The sprite's own size, or 0 without one.
    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }
    /// The part of its rectangle that the sprite fills: less than all when it keeps its aspect.
    Rect DrawnRect() const;

private:
    void BuildMesh(UIMesh& mesh) override;
    Vector2 NativeSize() const;
    void AddSprite(UIMesh& mesh, const Rect& rect) const;
    void CutToAmount(UIMesh& mesh, const Rect& rect) const;

    Asset<Sprite> _sprite;
    bool _keepAspect = false;
    float _borderScale = 1;
    BlendMode _blend = BlendMode::Alpha;
    EFill _fill = EFill::Right;
    float _amount = 1;
    float _startAngle = 0;

    ENGINE_COMPONENT(Image, Graphic, _sprite, _keepAspect, _borderScale, _blend, _fill, _amount, _startAngle)
};

}  // namespace Engine
