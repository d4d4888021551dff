#pragma once

#include <memory>

namespace Engine::Gl {

/// Owns one object on the graphics card.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program, VertexShader, FragmentShader };

    /// Makes the object, and first the context if there is none yet.
    explicit Name(Kind kind);
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    operator unsigned() const { return _id; }
    /// False once the context that held the object has gone.
    bool Alive() const { return !_generation.expired(); }

private:
    Kind _kind;
    std::weak_ptr<const void> _generation;
    unsigned _id = 0;
};

}  // namespace Engine::Gl
