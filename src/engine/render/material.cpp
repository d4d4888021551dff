/*
 * Reads a material from content and keeps its colours and numbers in two small tables of names and
 * values. The constructor fills both with every name and its default; after that, names are looked
 * up but never added. Loading, getting and setting share one linear search and differ in what they
 * do when a name is absent.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/scene/content_reader.h"

namespace Engine {
namespace {

// A const table yields a pointer to const, so one search serves getters and setters. The pointer
// leads into the table itself: writing through it changes the material.
template <class Properties>
auto FindValue(Properties& properties, std::string_view name) -> decltype(&properties[0].value) {
    for (auto& property : properties) {
        if (property.name == name) return &property.value;
    }
    return nullptr;
}

}  // namespace

Asset<Material> Material::Load(const ResourceFile& file) {
    const ContentNode content = file.ReadContent();
    // Starts from the defaults, so a file need name only what differs from them.
    auto material = std::make_shared<Material>();
    for (const ContentNode& entry : content.Entries()) {
        const std::string& key = entry.Key();
        if (key == "shader") {
            material->_shader = ReadContent<EShader>(entry);
        } else if (key == "order") {
            material->_order = ReadContent<int>(entry);
        } else if (key == "twoSided") {
            material->_twoSided = entry.AsBool();
        } else if (key == "_MainTex") {
            material->_mainTexture = ReadContent<Asset<Texture>>(entry);
        } else if (Color* color = FindValue(material->_colors, key)) {
            *color = ReadContent<Color>(entry);
        } else if (float* number = FindValue(material->_floats, key)) {
            *number = entry.AsFloat();
        } else {
            // A misspelt name ends here and is reported, where `SetColor` and `SetFloat` would
            // pass over it.
            entry.Fail("unknown material property '" + key + "'");
        }
    }
    return material;
}

// The tables hold views of the names, not copies, so a name must outlive the material, as these
// literals do.
Material::Material(EShader shader)
    : _shader(shader),
      _colors{{"_Color", Color::White()},
              {"_BaseColor", Color::White()},
              {"_SColor", {0.70f, 0.70f, 0.88f, 1.0f}},
              {"_EmissionColor", Color::Black()},
              {"_AccentColor", Color::White()},
              {"_OutlineColor", {0.13f, 0.08f, 0.17f, 0.65f}}},
      _floats{{"_Rim", 0.1f},   {"_OutlineWidth", 3.6f}, {"_Sway", 0.0f},
              {"_Speed", 1.0f}, {"_Scale", 1.0f},        {"_Softness", 0.45f}} {}

// Names the exceptions, so a shader added to `EShader` counts as solid until it is listed here.
bool Material::IsSolid() const {
    return _shader != EShader::Transparent && _shader != EShader::Additive && _shader != EShader::Fog;
}

Color Material::GetColor(std::string_view name) const {
    const Color* color = FindValue(_colors, name);
    return color ? *color : Color::White();
}

void Material::SetColor(std::string_view name, Color color) {
    if (Color* stored = FindValue(_colors, name)) *stored = color;
}

float Material::GetFloat(std::string_view name) const {
    const float* value = FindValue(_floats, name);
    return value ? *value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    if (float* stored = FindValue(_floats, name)) *stored = value;
}

}  // namespace Engine
