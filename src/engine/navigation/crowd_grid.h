#pragma once

#include <span>
#include <vector>

namespace Engine {

/// Finds the walkers near a point, in square cells kept in a hash. Each cell lists its walkers, the latest first.
class CrowdGrid {
public:
    /// Holds up to `capacity` walkers.
    CrowdGrid(int capacity, float cellSize);

    void Clear();
    /// False when it is full.
    bool Add(unsigned short id, float x, float z);
    /// The walkers in the cells that a rectangle touches, cell by cell along x and then z, as many as fit.
    int Query(float minX, float minZ, float maxX, float maxZ, std::span<unsigned short> found) const;

private:
    static constexpr int NO_ITEM = -1;

    struct Item {
        int x;
        int z;
        unsigned short id;
        int next;
    };

    int CellOf(float coordinate) const;
    std::size_t BucketOf(int x, int z) const;

    float _inverseCellSize;
    std::size_t _capacity;
    std::vector<int> _buckets;  ///< The latest item of the cells that share a bucket.
    std::vector<Item> _items;
};

}  // namespace Engine
