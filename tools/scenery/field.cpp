/*
 * Samples values on a grid, reads them back smoothly and traces level lines through them as closed
 * loops. Fill computes a field from a function of position, while Stamp and Blur build soft masks
 * out of triangles. Contours walks the grid's triangles and chains their crossings, and Simplify
 * thins such a loop. The nodes lie row by row in one array, so a step of the grid's width leads to
 * the next row.
 */
#include "scenery/field.h"

#include <array>
#include <atomic>
#include <future>
#include <map>
#include <thread>

namespace Scenery {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Keeps the first point of a stretch and splits the stretch at its farthest point while that is
// beyond the tolerance. The last point is left to the next stretch, so none is added twice. `last`
// may equal the loop's size and then means point 0, which is why the loop must not be empty.
void KeepCorners(const Loop& loop, size_t first, size_t last, float tolerance, Loop& kept) {
    const glm::vec2 a = loop[first], b = loop[last % loop.size()];
    size_t farthest = first;
    float greatest = tolerance;
    for (size_t i = first + 1; i < last; i++) {
        const float distance = glm::distance(loop[i], glm::mix(a, b, NearestShare(loop[i], a, b)));
        if (distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    if (farthest == first) {
        kept.push_back(a);
        return;
    }
    KeepCorners(loop, first, farthest, tolerance, kept);
    KeepCorners(loop, farthest, last, tolerance, kept);
}

}  // namespace

// Both ends get a node: 10 units at a step of 0.5 give 21. All values start at 0.
Field::Field(glm::vec2 min, glm::vec2 max, float step)
    : _min(min), _step(step), _size(glm::ceil((max - min) / step) + 1.0f), _values(_size.x * _size.y) {}

glm::ivec2 Field::NodeAt(glm::vec2 point) const {
    return glm::clamp(glm::ivec2(glm::round((point - _min) / _step)), glm::ivec2(0), _size - 1);
}

float Field::operator()(glm::vec2 point) const {
    // Stops just short of the last node, so that there is a next column and row to read. With 21
    // nodes the greatest place is 19.999, between nodes 19 and 20.
    const glm::vec2 place = glm::clamp((point - _min) / _step, glm::vec2(0), glm::vec2(_size) - 1.001f);
    const glm::ivec2 node(place);
    const glm::vec2 t = place - glm::vec2(node);
    const float* low = &_values[node.y * _size.x + node.x];
    const float* high = low + _size.x;
    return glm::mix(glm::mix(low[0], low[1], t.x), glm::mix(high[0], high[1], t.x), t.y);
}

Field& Field::Fill(const std::function<float(glm::vec2)>& valueAt) {
    // Each row belongs to one worker, so writes don't collide, but `valueAt` is called from
    // several threads at once.
    ForEachParallel(_size.y, [&](size_t y) {
        for (glm::ivec2 node(0, y); node.x < _size.x; node.x++) (*this)[node] = valueAt(PointOf(node));
    });
    return *this;
}

void Field::Stamp(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Puts the corners in anticlockwise order, so that inside means left of all three sides.
    if (Cross(b - a, c - a) < 0) std::swap(b, c);
    const glm::ivec2 low = NodeAt(glm::min(a, glm::min(b, c))), high = NodeAt(glm::max(a, glm::max(b, c)));
    for (glm::ivec2 node = low; node.y <= high.y; node.y++) {
        for (node.x = low.x; node.x <= high.x; node.x++) {
            const glm::vec2 p = PointOf(node);
            if (Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0) (*this)[node] = 1;
        }
    }
}

void Field::Blur(int radius) {
    // Averages along the rows and then along the columns. With a radius of 1, a lone 1 becomes 1/3
    // in three nodes and then 1/9 in nine.
    for (const int stride : {1, _size.x}) {
        const std::vector<float> source = _values;
        const auto reach = static_cast<size_t>(radius * stride);
        for (size_t i = reach; i + reach < source.size(); i++) {
            float sum = 0;
            for (size_t j = i - reach; j <= i + reach; j += stride) sum += source[j];
            _values[i] = sum / static_cast<float>(2 * radius + 1);
        }
    }
}

std::vector<Loop> Field::Contours(float level) const {
    // A line enters and leaves each triangle of the grid through a side, named by its lower and its higher node.
    using Side = std::array<int, 4>;
    // Maps the side where the line enters a triangle to the side where it leaves. Neighbours run
    // along their shared side in opposite directions, so one triangle's exit is the other's entry.
    std::map<Side, Side> next;
    const auto visit = [&](std::array<glm::ivec2, 3> nodes) {
        Side from{}, to{};
        bool isCrossed = false;
        for (size_t i = 0; i < 3; i++) {
            const glm::ivec2 a = nodes[i], b = nodes[(i + 1) % 3];
            // A node exactly on the level counts as high, so the two ends of a crossed side differ
            // and the division below is never by zero.
            const bool isLowA = (*this)[a] < level, isLowB = (*this)[b] < level;
            if (isLowA && !isLowB) from = {a.x, a.y, b.x, b.y};
            if (!isLowA && isLowB) to = {b.x, b.y, a.x, a.y};
            isCrossed |= isLowA != isLowB;
        }
        if (isCrossed) next[from] = to;
    };
    for (int y = 0; y + 1 < _size.y; y++) {
        for (int x = 0; x + 1 < _size.x; x++) {
            visit({{{x, y}, {x + 1, y}, {x + 1, y + 1}}});
            visit({{{x, y}, {x + 1, y + 1}, {x, y + 1}}});
        }
    }
    std::vector<Loop> loops;
    while (!next.empty()) {
        Loop& loop = loops.emplace_back();
        for (auto step = next.begin(); step != next.end();) {
            // Copied, because the entry is erased before `following` is looked up. The loop closes
            // when that leads to the erased first side.
            const auto [side, following] = *step;
            const glm::ivec2 low(side[0], side[1]), high(side[2], side[3]);
            loop.push_back(
                glm::mix(PointOf(low), PointOf(high), (level - (*this)[low]) / ((*this)[high] - (*this)[low])));
            next.erase(step);
            step = next.find(following);
        }
    }
    return loops;
}

Loop Simplify(const Loop& loop, float tolerance) {
    Loop kept;
    KeepCorners(loop, 0, loop.size(), tolerance, kept);
    return kept;
}

float Area(const Loop& loop) {
    float area = 0;
    for (size_t i = 0; i < loop.size(); i++) area += Cross(loop[i], loop[(i + 1) % loop.size()]) / 2;
    return area;
}

float NearestShare(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    // The lower bound on the divisor gives 0 when both ends coincide, as they do at the start of
    // Simplify.
    return glm::clamp(glm::dot(point - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-9f), 0.0f, 1.0f);
}

void ForEachParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    // The core count may be reported as 0, and one worker is still needed.
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); i++) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        }));
    }
    // Rethrows what a worker threw. The remaining futures wait for their workers when destroyed,
    // before `next` goes.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace Scenery
