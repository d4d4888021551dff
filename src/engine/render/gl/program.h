#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gl/name.h"

namespace Engine::Gl {

/// A vertex and a fragment shader, linked. Setting a uniform that they do not have does nothing.
class Program {
public:
    /// Compiles `source` twice, with VERTEX and with FRAGMENT defined. Throws std::runtime_error with the compiler's
    /// message when it is wrong.
    explicit Program(const std::string& source);

    void Use() const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, const Vector2& value) const;
    void Set(std::string_view uniform, const Vector3& value) const;
    void Set(std::string_view uniform, const Color& value) const;
    void Set(std::string_view uniform, const Matrix4& value) const;

private:
    int Location(std::string_view uniform) const;

    Name _name{Name::Kind::Program};
    std::map<std::string, int, std::less<>> _uniforms;
};

}  // namespace Engine::Gl
