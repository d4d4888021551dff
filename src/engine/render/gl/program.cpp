/*
 * Builds a shader program from one source text and keeps its uniforms' locations by name, so that
 * setting one takes a map lookup and no question to the driver. The `Set` overloads write to
 * whichever program is in use, so `Use` has to come first.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Engine::Gl {
namespace {

using TextBuffer = std::array<char, 1024>;

void Compile(unsigned shader, const char* stagePrelude, const std::string& source) {
    // GL joins the strings in order, and GLSL ES wants `#version` before anything else, so it
    // leads and `source` must not bring its own.
    const std::array parts{"#version 300 es\nprecision highp float;\n", stagePrelude, source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    TextBuffer message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(message.data());
}

}  // namespace

Program::Program(const std::string& source) {
    // Needed only until the link: GL puts off deleting an attached shader until the program goes,
    // so both may end with this scope.
    const Name vertex(Name::Kind::VertexShader);
    const Name fragment(Name::Kind::FragmentShader);
    Compile(vertex, "#define VERTEX\n#define VARYING out\n", source);
    Compile(fragment, "#define FRAGMENT\n#define VARYING in\n", source);
    glAttachShader(_name, vertex);
    glAttachShader(_name, fragment);
    glLinkProgram(_name);

    TextBuffer text{};
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glGetProgramInfoLog(_name, text.size(), nullptr, text.data());
        throw std::runtime_error(text.data());
    }

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, text.size(), nullptr, &size, &type, text.data());
        // Only active uniforms are listed, so one that the linker dropped as unused has no entry.
        // An array goes by the name of its first element, with `[0]` at the end.
        _uniforms.emplace(text.data(), glGetUniformLocation(_name, text.data()));
    }
}

void Program::Use() const {
    glUseProgram(_name);
}

void Program::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, const Vector2& value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Vector3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Color& value) const {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view uniform, const Matrix4& value) const {
    // Hands over sixteen floats in a row without transposing, so the matrix has to be stored
    // column by column.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

int Program::Location(std::string_view uniform) const {
    const auto found = _uniforms.find(uniform);
    // GL silently ignores a write to location -1.
    return found == _uniforms.end() ? -1 : found->second;
}

}  // namespace Engine::Gl
