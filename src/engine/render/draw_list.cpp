/*
 * Collects triangles into shared vertex and index buffers, split into batches by state. What is
 * added has its indices shifted past the vertices already there, and Extend opens or lengthens the
 * batch that will cover them.
 */
#include "engine/render/draw_list.h"

namespace Engine {

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Must come before the indices are pushed, because a new batch takes the current index count
    // as its start.
    Extend(state, indices.size());
    for (const std::uint32_t index : indices) _indices.push_back(base + index);
}

void DrawList::AddQuads(const DrawState& state, std::span<const DrawVertex> corners) {
    auto first = static_cast<std::uint32_t>(_vertices.size());
    // Rounds down: with 6 corners one quad is drawn, and the last 2 vertices are stored but not
    // indexed.
    const std::size_t quads = corners.size() / 4;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    Extend(state, quads * 6);
    for (std::size_t quad = 0; quad < quads; ++quad, first += 4) {
        // Splits the quad along the diagonal from its first corner to its third.
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void DrawList::Append(const DrawList& other) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    for (const Batch& batch : other._batches) {
        // Going through Extend lets the other list's first batch merge with this one's last when
        // their states are equal.
        Extend(batch.state, batch.indexCount);
        for (const std::uint32_t index : std::span(other._indices).subspan(batch.firstIndex, batch.indexCount)) {
            _indices.push_back(base + index);
        }
    }
}

void DrawList::Append(const DrawList& other, const Matrix4& matrix) {
    const std::size_t first = _vertices.size();
    Append(other);
    // Moves just the vertices that this call appended. The resulting w is dropped, so the matrix
    // should be affine.
    for (DrawVertex& vertex : std::span(_vertices).subspan(first)) {
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1.0f));
    }
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::Extend(const DrawState& state, std::size_t indexCount) {
    if (indexCount == 0) return;
    // Compares with the last batch alone: joining an earlier one would change the painting order.
    if (_batches.empty() || _batches.back().state != state) {
        _batches.push_back({state, static_cast<std::uint32_t>(_indices.size()), 0});
    }
    _batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
}

}  // namespace Engine
