#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/model.h"

namespace Engine {

/// Coarser copies of meshes, for drawing them small. Each is made when it is first needed.
class MeshDetail {
public:
    /// One of the model's meshes, or a copy whose surface strays from it by at most `tolerance`, in the model's units.
    /// Valid for as long as the model is.
    const Mesh& Pick(const Asset<Model>& model, const Mesh& mesh, float tolerance);

private:
    struct Copies {
        std::weak_ptr<const Model> model;  ///< Tells a mesh from a later one at the same address.
        std::map<int, Mesh> byLevel;
    };

    std::unordered_map<const Mesh*, Copies> _copies;
    std::size_t _sweepAt = 64;
};

}  // namespace Engine
