#pragma once

namespace Engine {

/// What one frame sent to the graphics card.
struct RenderStats {
    int batches = 0;           ///< Draw calls of every kind.
    int triangles = 0;         ///< Meshes, sprites, particles and the interface, each counted once.
    int outlineTriangles = 0;  ///< Those that were drawn a second time: as an outline, or faded over their depth.
};

}  // namespace Engine
