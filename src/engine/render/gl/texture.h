#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// A picture on the graphics card. It is kept with premultiplied alpha, so that filtering leaves no dark fringes. One
/// with only alpha keeps one byte a texel, and is read as premultiplied white.
class Texture {
public:
    Texture(int width, int height, TextureOptions options);

    bool Alive() const { return _name.Alive(); }
    unsigned Id() const { return _name; }
    void Bind() const;
    /// Copies a bitmap to the place whose lower left corner is (x, y), and halved copies to the mip levels.
    void Upload(Bitmap pixels, int x, int y);
    /// Makes it transparent; a new texture holds anything.
    void Clear();

private:
    Name _name{Name::Kind::Texture};
    int _width;
    int _height;
    int _levels;
    bool _isAlphaOnly;
};

}  // namespace Engine::Gl
