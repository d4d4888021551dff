#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/color32.h"

namespace Engine {

class Texture;

/// How a triangle's colour meets what is already drawn.
enum class BlendMode { Alpha, Additive };
ENGINE_ENUM(BlendMode, Alpha, Additive)

/// One corner of an unlit triangle.
struct DrawVertex {
    Vector3 position{};  ///< World units in a camera's pass; pixels from the lower left in the overlay.
    Vector2 uv{};        ///< (0, 0) is the texture's lower left corner, the first texel of its first row.
    Color32 color{};
    float edge = 0.5f;      ///< Distance fields only: the value at which the shape ends.
    float softness = 0.0f;  ///< Distance fields only: how far to each side of `edge` it fades, beyond one pixel.
};

/// What all triangles of one batch have in common.
struct DrawState {
    std::shared_ptr<const Texture> texture;  ///< None draws plain colour.
    BlendMode blend = BlendMode::Alpha;
    bool distanceField = false;  ///< The texture's alpha is a distance: 0.5 on the glyph's edge, more inside.
    bool depthTest = true;       ///< In a camera's pass: whether solid things in front hide the triangles.
    bool isOpaque = false;       ///< Hides what lies behind wholly, so it is not blended with it.
    /// In a camera's pass: how much of it is drawn over what is kept in sight (`SeenThrough`), from 1 (all) down.
    /// For what would hide it there, such as the sparks of a hit beside the dinosaur.
    float overKept = 1.0f;

    bool operator==(const DrawState&) const = default;
};

/// Unlit, two-sided triangles in painting order. Neighbours with equal state share a batch.
class DrawList {
public:
    /// A run of indices drawn with one state.
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Adds triangles; `indices` count from the first of `vertices`.
    void Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// Adds one quadrilateral for every four vertices, each given in order around its edge.
    void AddQuads(const DrawState& state, std::span<const DrawVertex> corners);
    void Append(const DrawList& other);
    /// Adds the other list with its positions moved by `matrix`.
    void Append(const DrawList& other, const Matrix4& matrix);
    /// Empties the list and keeps its memory.
    void Clear();

    bool Empty() const { return _indices.empty(); }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    void Extend(const DrawState& state, std::size_t indexCount);

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace Engine
