/*
 * Turns batches of meshes and flat shapes into OpenGL ES draw calls. A camera or an overlay has to
 * be begun first, since the view stored there feeds the shaders. Each draw gets its program from
 * one shared function, which builds it at first need and sets the common uniforms, and then sets
 * its own blending and depth testing. The depth comparison and colour mask carry over between
 * calls, so a draw that changes them puts them back; the stencil mode for meshes stays as the
 * caller last set it.
 */
#include "engine/render/passes/painter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// To the right of the viewer, up, and away. The light keeps to the camera's heading so that a portrait, a diorama
/// and the field are all lit from the upper left.
constexpr Vector3 TO_LIGHT{-0.50f, 0.76f, -0.42f};
/// Shaders get the time as a float, which would turn coarse in a long session.
constexpr double SHADER_TIME_PERIOD = 3600.0;

std::string ReadShader(std::string_view name) {
    constexpr std::string_view EXTENSIONS[] = {".glsl"};
    const std::optional<ResourceFile> file = Resources::Locate(fmt::format("Shaders/{}", name), EXTENSIONS);
    if (!file) throw std::runtime_error(fmt::format("there is no file Shaders/{}.glsl", name));
    // Other text is put before this file when a program is built; restarting the count makes
    // compile errors name the file's own lines.
    return "#line 1\n" + file->ReadBytes();
}

/// The toon shader leaves out what would add nothing to this material: its rim when it has none, and the draining
/// of its colours unless it is darkened. A flat surface without either is shaded once for each triangle. On a
/// processor's rasteriser every step of a pixel counts.
std::string_view ToonOptions(const Material& material, bool isFlat) {
    const Color base = material.GetColor("_BaseColor");
    // The brightest channel decides: (0.6, 0.6, 0.6) is drained, while a pure red of (1, 0, 0) is
    // not.
    const bool isDrained = std::max({base.r, base.g, base.b}) < 1.0f;
    const bool hasRim = material.GetFloat("_Rim") != 0.0f;
    if (isDrained) return hasRim ? "DRAINED RIM" : "DRAINED";
    if (hasRim) return "RIM";
    return isFlat ? "FLAT" : "";
}

/// The file that holds a material's shader, and the names to define in it.
std::pair<std::string_view, std::string_view> SourceOf(const Material& material, bool isFlat) {
    switch (material.Shader()) {
        case EShader::Unlit: return {"Unlit", "SOLID"};
        case EShader::Transparent:
        case EShader::Additive: return {"Unlit", ""};
        case EShader::Water: return {"Water", ""};
        case EShader::Lava: return {"Lava", ""};
        case EShader::Fog: return {"Fog", ""};
        case EShader::Toon: break;
    }
    return {"Toon", ToonOptions(material, isFlat)};
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

/// None is solid, which also writes depth.
void SetBlending(std::optional<BlendMode> mode) {
    Switch(GL_BLEND, mode.has_value());
    glDepthMask(!mode);
    // The source factor of one means that colours arrive already multiplied by their alpha.
    // Additive blending below leaves the target's alpha as it was.
    if (mode == BlendMode::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
}

void SetProperties(const Gl::Program& program, const Material& material) {
    for (const auto& [name, color] : material.Colors()) program.Set(name, color);
    for (const auto& [name, value] : material.Floats()) program.Set(name, value);
}

}  // namespace

void Painter::BeginCamera(const CameraView& view, bool isUpsideDown) {
    _view = view;
    _isOverlay = false;
    const Vector3 right = Math::Normalize(Math::Flat(view.right));
    // Only the heading counts, as the camera's right is flattened first. With right at (1, 0, 0),
    // the cross product is (0, 0, 1) and the result is `TO_LIGHT` itself.
    _toLight = right * TO_LIGHT.x + Math::UP * TO_LIGHT.y + glm::cross(right, Math::UP) * TO_LIGHT.z;
    // Turned over, a triangle's corners run the other way round.
    if (isUpsideDown) {
        for (int column = 0; column < 4; ++column) _view.viewProjection[column][1] = -_view.viewProjection[column][1];
    }
    glFrontFace(isUpsideDown ? GL_CCW : GL_CW);
    // Equal depths must pass: a faded body is drawn over the very depth that its own triangles
    // laid down before.
    glDepthFunc(GL_LEQUAL);
}

void Painter::BeginOverlay(Vector2Int size, Vector2Int low) {
    const Vector2 high(low + size);
    _view = {.viewProjection = glm::ortho<float>(low.x, high.x, low.y, high.y)};
    _view.viewProjection[2][2] = 0.0f;  // However a rectangle is turned, no part of it is clipped for its depth.
    _isOverlay = true;
}

void Painter::DrawMesh(const MeshBatch& batch) {
    DrawMeshAs(batch, 1.0f);
    _stats.triangles += static_cast<int>(batch.indexCount / 3);
}

void Painter::DrawOutline(const MeshBatch& batch) {
    DrawOutlineAs(batch, 1.0f);
}

void Painter::DrawDepth(const MeshBatch& batch) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Full opacity even for a faded batch: a lower one would turn blending on and depth writes
    // off, leaving nothing in the depth buffer.
    DrawMeshAs(batch, 1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _stats.outlineTriangles += static_cast<int>(batch.indexCount / 3);
}

void Painter::ClearDepthUnder(const MeshBatch& batch) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    // With the range squeezed to 1, every fragment writes the farthest depth, and the comparison
    // set above lets it replace nearer values. Whatever is drawn here next then passes the usual
    // test. The depth test itself stays enabled, since without it no depth would be written.
    glDepthRangef(1.0f, 1.0f);
    DrawMeshAs(batch, 1.0f);
    // The outline reaches past the mesh, so the depth under it has to be cleared as well.
    if (batch.surface.outlined) DrawOutlineAs(batch, 1.0f);
    glDepthRangef(0.0f, 1.0f);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _stats.outlineTriangles += static_cast<int>(batch.indexCount / 3);
}

void Painter::DrawFaded(const MeshBatch& batch) {
    const float opacity = batch.surface.opacity;
    // Blending writes no depth, so this relies on an earlier `DrawDepth` of the same batch: only
    // the nearest layer matches the stored depth, and a far limb does not show through a near one.
    DrawMeshAs(batch, opacity);
    _stats.triangles += static_cast<int>(batch.indexCount / 3);
    if (batch.surface.outlined) DrawOutlineAs(batch, opacity);
}

void Painter::DrawMeshAs(const MeshBatch& batch, float opacity) {
    const Material& material = *batch.surface.material;
    // A texture set on the material wins over the one that came with the model.
    const Texture* texture = material.MainTexture() ? material.MainTexture().get() : batch.surface.modelTexture;
    const auto [file, options] = SourceOf(material, batch.surface.flat);
    const Gl::Program* program = Use(file, options, texture, batch.origin, opacity);
    if (!program) return;

    SetProperties(*program, material);
    const BlendMode blend = material.Shader() == EShader::Additive ? BlendMode::Additive : BlendMode::Alpha;
    SetBlending(material.IsSolid() && opacity >= 1.0f ? std::nullopt : std::optional(blend));
    glEnable(GL_DEPTH_TEST);
    Switch(GL_CULL_FACE, !material.IsTwoSided());
    glCullFace(GL_BACK);
    batch.geometry->Draw(batch.firstIndex, batch.indexCount);
    ++_stats.batches;
}

void Painter::DrawOutlineAs(const MeshBatch& batch, float opacity) {
    const Gl::Program* program = Use("Outline", "", nullptr, batch.origin, opacity);
    if (!program) return;

    SetProperties(*program, *batch.surface.material);
    SetBlending(opacity < 1.0f ? std::optional(BlendMode::Alpha) : std::nullopt);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Only the faces turned away are drawn. The mesh's own depth hides them except where they
    // reach past its edge, which leaves a line around it.
    glCullFace(GL_FRONT);
    batch.geometry->Draw(batch.firstIndex, batch.indexCount);
    ++_stats.batches;
    _stats.outlineTriangles += static_cast<int>(batch.indexCount / 3);
}

void Painter::SetMarking(bool isOn) {
    Switch(GL_STENCIL_TEST, isOn);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // Only a fragment that passes the depth test writes the mark, so the hidden parts of a mesh
    // leave none.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Painter::SetKeepingOffMarks(bool isOn) {
    // Marking and keeping off share this one test: the later call replaces the earlier, and
    // switching either off ends both. The marks themselves stay in the buffer.
    Switch(GL_STENCIL_TEST, isOn);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Painter::DrawHiddenEdge(const MeshBatch& batch) {
    DrawHidden(batch, true);
}

void Painter::DrawHiddenInside(const MeshBatch& batch) {
    DrawHidden(batch, false);
}

void Painter::DrawHidden(const MeshBatch& batch, bool isEdge) {
    const Gl::Program* program = Use(isEdge ? "Outline" : "Silhouette", isEdge ? "HIDDEN" : "", nullptr, batch.origin);
    if (!program) return;

    SetProperties(*program, *batch.surface.material);
    SetBlending(std::nullopt);
    // This has to follow `SetBlending`, which turns depth writes on for a solid draw. A silhouette
    // that wrote its depth would replace that of the nearer body hiding it.
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    // Passes only where something nearer is already stored, so whatever is to hide this batch must
    // have been drawn before.
    glDepthFunc(GL_GREATER);
    glEnable(GL_CULL_FACE);
    glCullFace(isEdge ? GL_FRONT : GL_BACK);
    batch.geometry->Draw(batch.firstIndex, batch.indexCount);
    glDepthFunc(GL_LEQUAL);
    ++_stats.batches;
    _stats.outlineTriangles += static_cast<int>(batch.indexCount / 3);
}

void Painter::DrawFlat(const DrawList& list) {
    if (list.Empty()) return;
    _flat.SetVertices(list.Vertices());
    _flat.SetIndices(list.Indices());
    glDisable(GL_CULL_FACE);
    for (const DrawList::Batch& batch : list.Batches()) {
        const DrawState& state = batch.state;
        const bool isThinOverKept = state.overKept < 1.0f && !_isOverlay;
        // Everywhere else first, and then as far as it is let over the pixels of what is kept in sight, which are
        // marked in the stencil.
        if (isThinOverKept) SetKeepingOffMarks(true);
        DrawFlatBatch(batch, 1.0f);
        if (isThinOverKept) {
            // The two passes split the pixels between them, so none is painted twice. With
            // `overKept` at 0.3, unmarked pixels get the shape at full opacity and marked ones at
            // 0.3.
            glStencilFunc(GL_NOTEQUAL, 0, 0xFF);
            DrawFlatBatch(batch, state.overKept);
            SetKeepingOffMarks(false);
        }
        _stats.triangles += static_cast<int>(batch.indexCount / 3);
    }
}

void Painter::DrawFlatBatch(const DrawList::Batch& batch, float opacity) {
    const DrawState& state = batch.state;
    const std::string_view options = state.distanceField ? "DISTANCE_FIELD" : "";
    if (!Use("Flat", options, state.texture.get(), Math::ZERO, opacity)) return;
    SetBlending(state.isOpaque && opacity >= 1.0f ? std::nullopt : std::optional(state.blend));
    Switch(GL_DEPTH_TEST, state.depthTest && !_isOverlay);
    _flat.Draw(batch.firstIndex, batch.indexCount);
    ++_stats.batches;
}

const Gl::Program* Painter::Use(std::string_view file, std::string_view options, const Texture* texture,
                                const Vector3& origin, float opacity) {
    const bool isFaded = opacity < 1.0f;
    const auto [entry, isNew] = _programs.try_emplace({file, options, texture != nullptr, isFaded});
    std::optional<Gl::Program>& program = entry->second;
    if (isNew) {
        try {
            std::string defines = texture ? "#define TEXTURED\n" : "";
            if (isFaded) defines += "#define FADED\n";
            for (const auto name : std::views::split(options, ' ')) {
                if (!name.empty()) defines += fmt::format("#define {}\n", std::string_view(name.begin(), name.end()));
            }
            // The defines come first so that they hold in the common part too. Options of "DRAINED
            // RIM" give two of them, one for each name.
            program.emplace(defines + ReadShader("Common") + ReadShader(file));
        } catch (const std::exception& error) {
            // The empty entry stays in the map, so a shader that fails is reported once and not
            // built again; its draws are skipped.
            Log::Error(fmt::format("Shaders/{}.glsl: {}", file, error.what()));
        }
    }
    if (!program) return nullptr;

    if (texture) texture->Bind();
    program->Use();
    program->Set("uViewProjection", _view.viewProjection);
    // Vertices are measured from the batch's origin, and this makes them relative to the eye. For
    // a batch streamed around the camera's own position it is zero, which spares floats the
    // rounding of large world coordinates.
    program->Set("uOffset", origin - _view.position);
    program->Set("uEye", _view.position);
    program->Set("uToLight", _toLight);
    program->Set("uLens", Vector2(_view.projection[0][0], _view.projection[1][1]));
    // The remainder is taken in double precision before narrowing: 7205.5 seconds reach the shader
    // as 5.5.
    program->Set("uTime", static_cast<float>(std::fmod(Time::Scaled(), SHADER_TIME_PERIOD)));
    if (isFaded) program->Set("uOpacity", opacity);
    return &*program;
}

}  // namespace Engine
