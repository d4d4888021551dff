#pragma once

#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/ui/drawing/canvas_survey.h"

namespace Engine {

class Transform;

/// Turns canvases into few batches of triangles in world space, and keeps them until something visible changes.
class CanvasBatcher {
public:
    /// Only on a flat screen is it known what overlaps what, so only there are graphics regrouped.
    explicit CanvasBatcher(bool isFlat) : _isFlat(isFlat) {}

    /// False if the triangles are still those of the last call.
    bool Update(std::span<const Canvas* const> roots, bool depthTest);
    /// The same for what a still's descendants show.
    bool UpdateBelow(const Transform& still);
    /// Lets go of the batches and their memory; the next update makes them anew.
    void Release() { *this = CanvasBatcher(_isFlat); }

    const DrawList& Triangles() const { return _triangles; }
    const Bounds& GetBounds() const { return _bounds; }
    /// Whether the triangles begin with an opaque sheet over the whole screen; only a flat batcher can tell.
    bool CoversScreen() const { return _survey.CoversScreen(); }
    /// The plain colour of that sheet, which the triangles then leave out.
    const std::optional<Color>& Ground() const { return _survey.Ground(); }

private:
    struct Batch {
        DrawState state;
        std::vector<DrawVertex> corners;
        std::vector<Bounds> parts;  ///< One box for each graphic.
        std::vector<Bounds> runs;   ///< One box for each run of parts; neighbours in the hierarchy lie close together.

        void AddPart(const Bounds& part);
        bool Touches(const Bounds& bounds) const;
    };

    bool Rebuild(bool depthTest);
    bool HasChanged() const;
    void Add(const CanvasSurvey::Item& item);
    void AddToBatch(const DrawState& state, std::span<const DrawVertex> corners);
    void Clip(int innermost);
    Batch& BatchFor(const DrawState& state, const Bounds& bounds);

    bool _isFlat;
    CanvasSurvey _survey;
    CanvasSurvey _previous;
    std::vector<Batch> _batches;  ///< Only the first `_batchCount` are in use; the rest keep their memory.
    std::size_t _batchCount = 0;
    std::vector<DrawVertex> _corners;
    std::vector<DrawVertex> _clipped;
    DrawList _triangles;
    Bounds _bounds;
};

}  // namespace Engine
