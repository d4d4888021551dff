/*
 * Makes and deletes a graphics object according to its kind, and ties it to the context generation
 * it was born in. Asking for that generation opens a context when there is none, so it happens in
 * the initialiser, ahead of the first GL call.
 */
#include "engine/render/gl/name.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/context.h"

namespace Engine::Gl {

Name::Name(Kind kind) : _kind(kind), _generation(Context::Current()->Generation()) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case Kind::Program: _id = glCreateProgram(); break;
        case Kind::VertexShader: _id = glCreateShader(GL_VERTEX_SHADER); break;
        case Kind::FragmentShader: _id = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
}

Name::~Name() {
    // The object went down with its context, and a newer context may have given the same number to
    // another object, which deleting it here would destroy.
    if (!Alive()) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
        case Kind::Texture: glDeleteTextures(1, &_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
        case Kind::Program: glDeleteProgram(_id); break;
        case Kind::VertexShader:
        case Kind::FragmentShader: glDeleteShader(_id); break;
    }
}

}  // namespace Engine::Gl
