#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/asset.h"

namespace Engine {

class Texture;
struct ResourceFile;

/// The ways of drawing a mesh. Transparent, Additive and Fog let what is behind show through.
enum class EShader { Toon, Unlit, Transparent, Additive, Water, Lava, Fog };
ENGINE_ENUM(EShader, Toon, Unlit, Transparent, Additive, Water, Lava, Fog)

/// A shader and the values of its properties, which docs/drawing.md lists. Every material has every property; a name
/// that is none of them reads as white or 0 and cannot be set.
class Material {
public:
    /// A named value that the shader reads as a uniform.
    template <class Value>
    struct Property {
        std::string_view name;
        Value value;
    };

    static constexpr std::string_view EXTENSIONS[] = {".material.yaml"};
    static Asset<Material> Load(const ResourceFile& file);

    explicit Material(EShader shader = EShader::Toon);

    EShader Shader() const { return _shader; }
    bool IsSolid() const;
    /// Among things that are not solid, a higher order is drawn later.
    int Order() const { return _order; }
    bool IsTwoSided() const { return _twoSided; }

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    /// The property "_MainTex". When there is one, it replaces the textures that a model brings.
    const Asset<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(Asset<Texture> texture) { _mainTexture = std::move(texture); }

    std::span<const Property<Color>> Colors() const { return _colors; }
    std::span<const Property<float>> Floats() const { return _floats; }

private:
    EShader _shader;
    int _order = 0;
    bool _twoSided = false;
    std::vector<Property<Color>> _colors;
    std::vector<Property<float>> _floats;
    Asset<Texture> _mainTexture;
};

}  // namespace Engine
