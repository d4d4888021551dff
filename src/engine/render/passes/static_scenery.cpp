/*
 * Sorts renderers into a grid of cells and merges a cell's meshes when a camera first sees it. New
 * renderers wait in a list until the next collection, which places them, skips the cells out of
 * sight, merges those without batches and culls the rest patch by patch. Any change to a cell's
 * members drops its batches, and that emptiness is the only sign that it must be merged again.
 */
#include "engine/render/passes/static_scenery.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float CELL_SIDE = 32.0f;

}  // namespace

void StaticScenery::Add(MeshRenderer& renderer) {
    // Placing may need the model, so it waits until something is drawn.
    _unplaced.push_back(&renderer);
    _cellOf[&renderer] = nullptr;
}

bool StaticScenery::Remove(MeshRenderer& renderer) {
    const auto entry = _cellOf.extract(&renderer);
    if (!entry) return false;
    // A null cell means that the renderer is still waiting, so there is no merged geometry to
    // drop.
    if (Cell* cell = entry.mapped()) {
        std::erase_if(cell->members, [&](const Member& member) { return member.renderer == &renderer; });
        cell->Release();
    } else {
        std::erase(_unplaced, &renderer);
    }
    return true;
}

void StaticScenery::Collect(const Frustum& frustum, LayerMask layers, std::vector<MeshBatch>& batches) {
    for (MeshRenderer* renderer : std::exchange(_unplaced, {})) Place(*renderer);

    for (auto& [place, cell] : _cells) {
        if (!frustum.Sees(cell.bounds)) continue;
        if (cell.batches.empty()) Merge(cell);
        std::size_t bytes = 0;
        for (SceneryBatch& batch : cell.batches) {
            if (const std::optional<MeshBatch> seen = batch.Cull(frustum, layers)) batches.push_back(*seen);
            bytes += batch.HeldBytes();
        }
        if (!cell.batches.empty()) cell.Hold(bytes);
    }
}

void StaticScenery::Release() {
    for (const auto& [place, cell] : _cells) cell.Release();
}

// The batches are mutable so that this const override can drop them; the members stay, and the
// cell can be merged from them again.
void StaticScenery::Cell::Release() const {
    batches.clear();
    Unlist();
}

std::vector<MeshRenderer*> StaticScenery::ReleaseMoved() {
    std::vector<MeshRenderer*> moved;
    for (const auto& [place, cell] : _cells) {
        for (const auto& [renderer, worldVersion, layer] : cell.members) {
            if (renderer->GetTransform().WorldVersion() != worldVersion || renderer->GetObject().Layer() != layer) {
                moved.push_back(renderer);
            }
        }
    }
    // Removal erases from the member lists walked above, so it waits until that walk is over.
    for (MeshRenderer* renderer : moved) Remove(*renderer);
    return moved;
}

void StaticScenery::Place(MeshRenderer& renderer) {
    if (!renderer.HasBounds()) return;
    const OrientedBox box = renderer.WorldBox();
    // Rounding down keeps cells equal in size across zero: x = 40 falls in cell 1, whose origin is
    // 32, and x = -5 in cell -1, whose origin is -32.
    const int x = Math::FloorToInt(box.center.x / CELL_SIDE);
    const int z = Math::FloorToInt(box.center.z / CELL_SIDE);
    Cell& cell = _cells[{x, z}];
    cell.origin = Vector3(x, 0, z) * CELL_SIDE;
    // Only the box's centre picks the cell, so the box may reach past the square; culling
    // therefore uses these grown bounds.
    cell.bounds.Include(box.Aligned());
    cell.members.push_back({&renderer, renderer.GetTransform().WorldVersion(), renderer.GetObject().Layer()});
    cell.Release();
    // Elements of a std::map keep their address when others are inserted, so this pointer stays
    // good as the grid grows.
    _cellOf[&renderer] = &cell;
}

void StaticScenery::Merge(Cell& cell) {
    for (const Member& member : cell.members) {
        if (!member.renderer->GetModel()) continue;
        for (const Mesh& mesh : member.renderer->GetModel()->meshes) {
            const Surface surface = member.renderer->SurfaceOf(mesh);
            // The layer must match as well as the surface, because a batch is shown or skipped as
            // a whole by its layer.
            const auto found = std::ranges::find_if(
                cell.batches, [&](const SceneryBatch& batch) { return batch.Takes(surface, member.layer); });
            SceneryBatch& batch =
                found != cell.batches.end() ? *found : cell.batches.emplace_back(surface, member.layer, cell.origin);
            batch.Add(mesh, member.renderer->GetTransform().WorldMatrix());
        }
    }
}

}  // namespace Engine
