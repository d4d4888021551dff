#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace Scenery {

/// A closed outline; the last point joins the first.
using Loop = std::vector<glm::vec2>;

/// Numbers on a regular grid over the map, read between the nodes by interpolation.
class Field {
public:
    Field() = default;
    Field(glm::vec2 min, glm::vec2 max, float step);

    glm::ivec2 Size() const { return _size; }
    glm::vec2 PointOf(glm::ivec2 node) const { return _min + glm::vec2(node) * _step; }
    glm::ivec2 NodeAt(glm::vec2 point) const;
    float& operator[](glm::ivec2 node) { return _values[node.y * _size.x + node.x]; }
    float operator[](glm::ivec2 node) const { return _values[node.y * _size.x + node.x]; }
    /// Points beyond the grid read its rim.
    float operator()(glm::vec2 point) const;

    /// Sets every node from its position, on all cores.
    Field& Fill(const std::function<float(glm::vec2)>& valueAt);
    /// Sets the nodes inside the triangle to 1.
    void Stamp(glm::vec2 a, glm::vec2 b, glm::vec2 c);
    /// Averages each node with those up to `radius` nodes away.
    void Blur(int radius);

    /// The lines on which the field equals `level`, with the lower values on their left. The rim must be higher.
    std::vector<Loop> Contours(float level) const;

private:
    glm::vec2 _min{0};
    float _step = 1;
    glm::ivec2 _size{0};
    std::vector<float> _values;
};

/// The loop without the points that it can lose while staying within `tolerance` of them.
Loop Simplify(const Loop& loop, float tolerance);

/// Positive when the loop runs anticlockwise.
float Area(const Loop& loop);

/// How far along the segment from `a` to `b` it comes nearest to the point, from 0 to 1.
float NearestShare(glm::vec2 point, glm::vec2 a, glm::vec2 b);

/// Calls `work` with every number below `count`, on all cores. An exception is passed on.
void ForEachParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace Scenery
