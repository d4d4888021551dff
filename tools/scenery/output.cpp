/*
 * Turns finished meshes into GLB models and YAML templates below one root folder. WriteProp drives
 * the rest: it collects a prop's text piece by piece, has WriteModel save each mesh that has
 * triangles, puts the component text it returns into the template, and writes the template last.
 */
#include "scenery/output.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "modelling/glb_writer.h"

namespace Scenery {
namespace {

/// The same triangles, with equal vertices shared and unused ones gone.
Mesh Compact(const Mesh& mesh) {
    Mesh compact;
    std::map<std::array<float, 12>, uint32_t> known;
    for (uint32_t index : mesh.indices) {
        const Vertex& v = mesh.vertices[index];
        // The key holds all twelve floats, so two corners are shared only if position, normal,
        // colour, alpha and texture coordinates agree exactly. Corners on either side of a hard
        // edge differ in normal and stay apart.
        const auto [entry, isNew] =
            known.try_emplace({v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.color.r,
                               v.color.g, v.color.b, v.alpha, v.uv.x, v.uv.y});
        if (isNew) entry->second = compact.AddVertex(v);
        compact.indices.push_back(entry->second);
    }
    return compact;
}

}  // namespace

std::string Output::WriteModel(const std::string& name, const Mesh& mesh, const std::string& fields,
                               Modelling::Texture texture) const {
    const std::string path = "Models/Scenery/" + name;
    Modelling::WriteGlb({.name = name, .mesh = Compact(mesh), .texture = std::move(texture)}, _root / (path + ".glb"));
    return fmt::format("MeshRenderer: {{model: {}{}}}", path, fields.empty() ? "" : ", " + fields);
}

void Output::WriteTemplate(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = _root / (path + ".yaml");
    const std::string content = "# Baked from assets/Recipes/Scenery.\n" + text;
    std::ostringstream existing;
    existing << std::ifstream(file).rdbuf();
    // A missing file reads as empty text, which never equals content because of its heading line,
    // so new files are still written.
    if (existing.str() == content) return;
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file) << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void WriteProp(const std::string& name, const Prop& prop, const Output& output) {
    std::string text = fmt::format("name: {}\n", name);
    if (!prop.mesh.indices.empty()) text += fmt::format("components: {{{}}}\n", output.WriteModel(name, prop.mesh, ""));
    if (!prop.pieces.empty()) text += "children:\n";
    for (const Piece& piece : prop.pieces) {
        text += fmt::format("  - {{name: {}, position: {}", piece.name, ToText(piece.position));
        if (!piece.mesh.indices.empty()) {
            text += fmt::format(", components: {{{}}}", output.WriteModel(name + "_" + piece.name, piece.mesh, ""));
        }
        text += "}\n";
    }
    output.WriteTemplate("Props/" + name, text);
}

std::string ToText(glm::vec3 vector) {
    // Adding zero turns a negative zero into a plain one: -0.001 rounds to -0 and is written as 0,
    // not -0.
    const glm::vec3 rounded = glm::round(vector * 100.0f) / 100.0f + 0.0f;
    return fmt::format("[{}, {}, {}]", rounded.x, rounded.y, rounded.z);
}

}  // namespace Scenery
