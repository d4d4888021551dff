#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_style.h"

namespace Quillane {

/// How the toast looks.
class SimpleToastMessageSettings {
public:
    /// None keeps the template's background.
    const Engine::Asset<Engine::Sprite>& BgSprite() const { return _bgSprite; }
    Engine::Color BgColor() const { return _bgColor; }
    /// Added to the place that the template gives the toast.
    Engine::Vector2 PositionOffset() const { return _posOffset; }
    /// None is the default font.
    const Engine::Asset<Engine::Font>& FontAsset() const { return _fontAsset; }
    const Engine::Asset<Engine::TextStyle>& FontMaterial() const { return _fontMaterial; }
    /// Every canvas of the game stays below this.
    int SortingOrder() const { return _sortingOrder; }

private:
    Engine::Asset<Engine::Sprite> _bgSprite;
    Engine::Color _bgColor{0.0f, 0.0f, 0.0f, 0.5f};
    Engine::Vector2 _posOffset{};
    Engine::Asset<Engine::Font> _fontAsset;
    Engine::Asset<Engine::TextStyle> _fontMaterial;
    int _sortingOrder = 20;

public:
    ENGINE_FIELDS(SimpleToastMessageSettings, _bgSprite, _bgColor, _posOffset, _fontAsset, _fontMaterial, _sortingOrder)
};

}  // namespace Quillane
