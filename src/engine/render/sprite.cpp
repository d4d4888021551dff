#include "engine/render/sprite.h"

#include "engine/core/global.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<const Texture> picture, SpriteBorder border)
    : _picture(std::move(picture)), _border(border) {}

Vector2 Sprite::Size() const {
    return {_picture->Width(), _picture->Height()};
}

const Sprite::Region& Sprite::GetRegion() const {
    if (!_region) _region = Global<SpriteAtlas>().Pack(_picture).value_or(Region{_picture, {0, 0, 1, 1}});
    return *_region;
}

}  // namespace Engine
