/*
 * Keeps a draw list in step with what a survey finds. An update swaps the surveys so that the last
 * one can be compared with the new one, and rebuilds the batches when they differ or a mesh is
 * stale. A rebuild takes the items back to front: each mesh is moved to the world, tinted, clipped
 * and then appended to a batch with the same state. `_corners` and `_clipped` are scratch buffers
 * for the item in hand.
 */
#include "engine/ui/drawing/canvas_batcher.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr std::size_t RUN_LENGTH = 16;

// Equality must count: a flat batcher's boxes all have z from 0 to 0, and a strict test would find
// no overlap.
bool Touch(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

Bounds BoundsOf(std::span<const DrawVertex> corners) {
    Bounds bounds;
    for (const DrawVertex& corner : corners) {
        bounds.min = glm::min(bounds.min, corner.position);
        bounds.max = glm::max(bounds.max, corner.position);
    }
    return bounds;
}

void Tint(std::span<DrawVertex> corners, Color tint) {
    if (tint == Color::White()) return;
    for (DrawVertex& corner : corners) corner.color = corner.color.ToColor() * tint;
}

/// The least and the greatest distance of a box from a plane.
Vector2 DistanceRange(const Bounds& bounds, const Vector4& plane) {
    // A box from 0 to 10 in x and the plane (1, 0, 0, -4) give middle 1 and reach 5, so the range
    // is -4 to 6.
    const float middle = glm::dot(plane, Vector4(bounds.Center(), 1));
    const float reach = glm::dot(glm::abs(Vector3(plane)), bounds.Size()) / 2;
    return {middle - reach, middle + reach};
}

}  // namespace

void CanvasBatcher::Batch::AddPart(const Bounds& part) {
    // Run n holds the box of parts 16n to 16n + 15, which `Touches` relies on; hence the test
    // comes before the part is added.
    if (parts.size() % RUN_LENGTH == 0) runs.emplace_back();
    runs.back().Include(part);
    parts.push_back(part);
}

bool CanvasBatcher::Batch::Touches(const Bounds& bounds) const {
    for (std::size_t run = runs.size(); run-- > 0;) {
        if (!Touch(runs[run], bounds)) continue;
        for (std::size_t i = run * RUN_LENGTH; i < std::min(parts.size(), (run + 1) * RUN_LENGTH); ++i) {
            if (Touch(parts[i], bounds)) return true;
        }
    }
    return false;
}

bool CanvasBatcher::Update(std::span<const Canvas* const> roots, bool depthTest) {
    // This must precede the new survey, which overwrites the one it is taken into.
    std::swap(_survey, _previous);
    _survey.Take(roots, CanvasSurvey::EPurpose::Drawing);
    return Rebuild(depthTest);
}

bool CanvasBatcher::UpdateBelow(const Transform& still) {
    std::swap(_survey, _previous);
    _survey.TakeBelow(still);
    return Rebuild(false);
}

bool CanvasBatcher::Rebuild(bool depthTest) {
    if (!HasChanged()) return false;

    _batchCount = 0;
    _bounds = {};
    for (const CanvasSurvey::Item& item : _survey.Items()) Add(item);
    _triangles.Clear();
    for (Batch& batch : std::span(_batches).first(_batchCount)) {
        // Set after the batching, because `BatchFor` compares states as the meshes gave them.
        batch.state.depthTest = depthTest;
        _triangles.AddQuads(std::exchange(batch.state, {}), batch.corners);
    }
    return true;
}

bool CanvasBatcher::HasChanged() const {
    // Catches changes that leave the survey equal, such as a new colour. `GetMesh` lowers this
    // flag, so the question must come before `Add`.
    const auto isStale = [](const CanvasSurvey::Item& item) { return item.element->AsGraphic()->IsMeshStale(); };
    return _survey.Items() != _previous.Items() || _survey.Clips() != _previous.Clips() ||
           std::ranges::any_of(_survey.Items(), isStale);
}

void CanvasBatcher::Add(const CanvasSurvey::Item& item) {
    Graphic& graphic = *item.element->AsGraphic();
    const UIMesh& mesh = graphic.GetMesh();
    if (mesh.corners.empty()) return;

    const Matrix4 toWorld = item.state.Displace(graphic.GetTransform().WorldMatrix());
    _corners = mesh.corners;
    for (DrawVertex& corner : _corners) corner.position = toWorld * Vector4(corner.position, 1);
    const Color tint = item.state.tint;
    // A tint of alpha 0.5 leaves the underlay 0.125. Clipping changes the number of corners, so
    // `underlayCorners` holds good only before it.
    Tint(std::span(_corners).first(mesh.underlayCorners), tint.WithAlpha(UIMesh::UnderlayAlpha(tint.a)));
    Tint(std::span(_corners).subspan(mesh.underlayCorners), tint);
    Clip(item.state.clip);
    if (_corners.empty()) return;

    DrawState state = mesh.state;
    state.isOpaque = state.isOpaque && tint.a >= 1;
    // Clipping may have cut the opaque corners apart from the rest.
    const std::size_t opaque = item.state.clip == ClipBox::NONE && tint.a >= 1 && !state.isOpaque
                                   ? std::min(mesh.opaqueCorners, _corners.size())
                                   : 0;
    // Of 12 corners with 8 opaque, 8 go to an opaque batch and 4 to a blended one. A mesh that is
    // opaque as a whole goes entirely through the second call.
    DrawState opaqueState = state;
    opaqueState.isOpaque = true;
    AddToBatch(opaqueState, std::span(_corners).first(opaque));
    AddToBatch(state, std::span(_corners).subspan(opaque));
}

void CanvasBatcher::AddToBatch(const DrawState& state, std::span<const DrawVertex> corners) {
    if (corners.empty()) return;
    Bounds bounds = BoundsOf(corners);
    // Taken before z is flattened, so `GetBounds` keeps the true depth.
    _bounds.Include(bounds);
    if (_isFlat) bounds.min.z = bounds.max.z = 0;
    Batch& batch = BatchFor(state, bounds);
    batch.corners.insert(batch.corners.end(), corners.begin(), corners.end());
    batch.AddPart(bounds);
}

void CanvasBatcher::Clip(int innermost) {
    if (innermost == ClipBox::NONE) return;
    // Measured once: clipping only shrinks the shape, so the box still encloses it for later
    // planes.
    const Bounds bounds = BoundsOf(_corners);
    for (int clip = innermost; clip != ClipBox::NONE; clip = _survey.Clips()[clip].outer) {
        for (const Vector4& plane : _survey.Clips()[clip].planes) {
            const Vector2 range = DistanceRange(bounds, plane);
            if (range.x >= 0) continue;
            _clipped.clear();
            // A shape wholly outside leaves `_clipped` empty, and the swap then empties
            // `_corners`.
            if (range.y > 0) ClipQuads(_corners, plane, _clipped);
            std::swap(_corners, _clipped);
        }
    }
}

// A graphic may join an earlier batch as long as it overlaps nothing that is drawn after that batch.
CanvasBatcher::Batch& CanvasBatcher::BatchFor(const DrawState& state, const Bounds& bounds) {
    Batch* earliest = nullptr;
    for (std::size_t i = _batchCount; i-- > 0;) {
        Batch& batch = _batches[i];
        // Asked before the overlap test, since a graphic may join a batch that it touches: it is
        // drawn after that batch's earlier corners. With batches A and B, a graphic of state A
        // joins A if it misses B; otherwise it opens a third.
        if (batch.state == state) earliest = &batch;
        if (!_isFlat || batch.Touches(bounds)) break;
    }
    if (earliest) return *earliest;

    // Growing moves the batches, so a reference returned earlier does not outlast this call.
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.state = state;
    batch.corners.clear();
    batch.parts.clear();
    batch.runs.clear();
    return batch;
}

}  // namespace Engine
