#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// A picture on the graphics card. It is kept with premultiplied alpha, so that filtering leaves no dark fringes.
class Texture {
public:
    Texture(int width, int height, TextureOptions options);

    bool Alive() const { return _name.Alive(); }
    unsigned Id() const { return _name; }
    void Bind() const;
    /// Copies rows `begin` up to `end` of a bitmap of the texture's size.
    void Upload(const Bitmap& pixels, int begin, int end);

private:
    Name _name{Name::Kind::Texture};
    int _levels;
};

}  // namespace Engine::Gl
