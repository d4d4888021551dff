#pragma once

#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/graphics_memory.h"
#include "engine/render/passes/scenery_batch.h"

namespace Engine {

/// The static renderers, sorted into square cells. A cell is merged into one batch per surface when it comes into
/// sight, and again after one of its renderers has come or gone, or after it was let go to save memory.
class StaticScenery {
public:
    void Add(MeshRenderer& renderer);
    /// False when it was not here.
    bool Remove(MeshRenderer& renderer);
    /// Removes and returns the renderers that have moved, or changed layer, since they were first drawn.
    std::vector<MeshRenderer*> ReleaseMoved();
    /// Appends the batches that a camera sees. They are valid until the next change or call.
    void Collect(const Frustum& frustum, LayerMask layers, std::vector<MeshBatch>& batches);
    /// Lets go of every merged cell.
    void Release();

private:
    /// A renderer as it was when it was put into its cell.
    struct Member {
        MeshRenderer* renderer = nullptr;
        std::uint32_t worldVersion = 0;
        int layer = 0;
    };

    struct Cell : GraphicsResource {
        Vector3 origin{};
        Bounds bounds;
        std::vector<Member> members;
        mutable std::list<SceneryBatch> batches;  ///< None until it is merged.

        void Release() const override;
    };

    void Place(MeshRenderer& renderer);
    static void Merge(Cell& cell);

    std::vector<MeshRenderer*> _unplaced;
    std::unordered_map<const MeshRenderer*, Cell*> _cellOf;  ///< Null for those not placed.
    std::map<std::pair<int, int>, Cell> _cells;
};

}  // namespace Engine
