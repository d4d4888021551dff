/*
 * Hashes square cells into buckets, each the head of a list linked by indices into one item array.
 * `Add` puts an item at the head of its list, and `Query` walks the lists of the cells it covers.
 * `Clear` empties both arrays for refilling.
 */
#include "engine/navigation/crowd_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {

CrowdGrid::CrowdGrid(int capacity, float cellSize)
    : _inverseCellSize(1.0f / cellSize),
      _capacity(static_cast<std::size_t>(capacity)),
      _buckets(std::bit_ceil(_capacity), NO_ITEM) {
    _items.reserve(_capacity);
}

void CrowdGrid::Clear() {
    std::ranges::fill(_buckets, NO_ITEM);
    _items.clear();
}

int CrowdGrid::CellOf(float coordinate) const {
    // Floor keeps cells even across zero: with cell size 2, -1 falls in cell -1, where a plain
    // cast would give 0.
    return static_cast<int>(std::floor(coordinate * _inverseCellSize));
}

std::size_t CrowdGrid::BucketOf(int x, int z) const {
    const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(z) * 19349663u);
    return hash & (_buckets.size() - 1);
}

bool CrowdGrid::Add(unsigned short id, float x, float z) {
    if (_items.size() == _capacity) return false;
    const Item item{CellOf(x), CellOf(z), id, NO_ITEM};
    int& head = _buckets[BucketOf(item.x, item.z)];
    _items.push_back(item);
    _items.back().next = head;
    head = static_cast<int>(_items.size() - 1);
    return true;
}

int CrowdGrid::Query(float minX, float minZ, float maxX, float maxZ, std::span<unsigned short> found) const {
    const int lowX = CellOf(minX), lowZ = CellOf(minZ), highX = CellOf(maxX), highZ = CellOf(maxZ);
    std::size_t count = 0;
    for (int z = lowZ; z <= highZ; ++z) {
        for (int x = lowX; x <= highX; ++x) {
            for (int i = _buckets[BucketOf(x, z)]; i != NO_ITEM; i = _items[i].next) {
                const Item& item = _items[i];
                // Different cells can share a bucket. Without this test, strangers would be found,
                // and some walkers twice.
                if (item.x != x || item.z != z) continue;
                if (count == found.size()) return static_cast<int>(count);
                found[count++] = item.id;
            }
        }
    }
    return static_cast<int>(count);
}

}  // namespace Engine
