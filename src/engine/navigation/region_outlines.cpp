#include "engine/navigation/region_outlines.h"

#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace Engine {

namespace {

/// A point of an outline: a corner of a cell, and what lies beyond the edge that it starts.
struct Point {
    int x;
    int y;
    int z;
    int info;  ///< The region beyond, with `RC_BORDER_VERTEX` and `RC_AREA_BORDER`; in a simplified outline at first
               ///< the index of its raw point.
};

using Outline = std::vector<Point>;

int Next(int i, int n) {
    return i + 1 < n ? i + 1 : 0;
}

int Previous(int i, int n) {
    return i > 0 ? i - 1 : n - 1;
}

/// The span beyond a side of a span, which must be connected there.
int Beyond(const rcCompactHeightfield& field, int x, int z, const rcCompactSpan& span, int dir) {
    const int bx = x + rcGetDirOffsetX(dir);
    const int bz = z + rcGetDirOffsetY(dir);
    return static_cast<int>(field.cells[bx + bz * field.width].index) + rcGetCon(span, dir);
}

/// The height of a corner, and whether it is one that the polygon builder may take away again: it lies on the edge of
/// the tile between two cells of one region.
int CornerHeight(const rcCompactHeightfield& field, int x, int z, int i, int dir, bool& isBorderVertex) {
    const rcCompactSpan& span = field.spans[i];
    int height = span.y;
    const int dirp = (dir + 1) & 0x3;
    // Region and area together, so that a corner between two areas is kept.
    unsigned regions[4] = {0, 0, 0, 0};
    regions[0] = field.spans[i].reg | (static_cast<unsigned>(field.areas[i]) << 16);
    const auto look = [&](int at, unsigned& region) {
        height = std::max(height, static_cast<int>(field.spans[at].y));
        region = field.spans[at].reg | (static_cast<unsigned>(field.areas[at]) << 16);
    };
    if (rcGetCon(span, dir) != RC_NOT_CONNECTED) {
        const int ax = x + rcGetDirOffsetX(dir), az = z + rcGetDirOffsetY(dir);
        const int a = Beyond(field, x, z, span, dir);
        look(a, regions[1]);
        if (rcGetCon(field.spans[a], dirp) != RC_NOT_CONNECTED)
            look(Beyond(field, ax, az, field.spans[a], dirp), regions[2]);
    }
    if (rcGetCon(span, dirp) != RC_NOT_CONNECTED) {
        const int ax = x + rcGetDirOffsetX(dirp), az = z + rcGetDirOffsetY(dirp);
        const int a = Beyond(field, x, z, span, dirp);
        look(a, regions[3]);
        if (rcGetCon(field.spans[a], dir) != RC_NOT_CONNECTED)
            look(Beyond(field, ax, az, field.spans[a], dir), regions[2]);
    }

    for (int j = 0; j < 4; ++j) {
        const unsigned a = regions[j], b = regions[(j + 1) & 0x3], c = regions[(j + 2) & 0x3],
                       d = regions[(j + 3) & 0x3];
        // Two of the same outside cells in a row, then two inside cells of one area, none of them out of bounds.
        const bool twoSameOutside = (a & b & RC_BORDER_REG) != 0 && a == b;
        const bool twoInside = ((c | d) & RC_BORDER_REG) == 0;
        const bool insideSameArea = (c >> 16) == (d >> 16);
        const bool noneEmpty = a != 0 && b != 0 && c != 0 && d != 0;
        if (twoSameOutside && twoInside && insideSameArea && noneEmpty) {
            isBorderVertex = true;
            break;
        }
    }
    return height;
}

/// Walks round the region from a span on its edge, clockwise, and clears the edges that it passes in `open`.
void Walk(const rcCompactHeightfield& field, int x, int z, int i, std::vector<unsigned char>& open, Outline& points) {
    int dir = 0;
    while ((open[i] & (1 << dir)) == 0) ++dir;
    const int startDir = dir;
    const int start = i;
    const unsigned char area = field.areas[i];
    for (int step = 1; step < 40000; ++step) {
        const rcCompactSpan& span = field.spans[i];
        if (open[i] & (1 << dir)) {
            bool isBorderVertex = false;
            bool isAreaBorder = false;
            Point point{x, CornerHeight(field, x, z, i, dir, isBorderVertex), z, 0};
            if (dir == 0) point.z++;
            if (dir == 1) point.x++, point.z++;
            if (dir == 2) point.x++;
            if (rcGetCon(span, dir) != RC_NOT_CONNECTED) {
                const int beyond = Beyond(field, x, z, span, dir);
                point.info = field.spans[beyond].reg;
                isAreaBorder = area != field.areas[beyond];
            }
            if (isBorderVertex) point.info |= RC_BORDER_VERTEX;
            if (isAreaBorder) point.info |= RC_AREA_BORDER;
            points.push_back(point);
            open[i] &= static_cast<unsigned char>(~(1 << dir));
            dir = (dir + 1) & 0x3;
        } else {
            if (rcGetCon(span, dir) == RC_NOT_CONNECTED) return;  // Cannot be: an edge within the region.
            const int next = Beyond(field, x, z, span, dir);
            x += rcGetDirOffsetX(dir);
            z += rcGetDirOffsetY(dir);
            i = next;
            dir = (dir + 3) & 0x3;
        }
        if (i == start && dir == startDir) break;
    }
}

/// Seen from above, in cells. Kept in this order of operations, which the outlines depend on to the last bit.
float SegmentDistanceSqr(int x, int z, int px, int pz, int qx, int qz) {
    const float pqx = static_cast<float>(qx - px);
    const float pqz = static_cast<float>(qz - pz);
    float dx = static_cast<float>(x - px);
    float dz = static_cast<float>(z - pz);
    const float d = pqx * pqx + pqz * pqz;
    float t = pqx * dx + pqz * dz;
    if (d > 0) t /= d;
    if (t < 0) {
        t = 0;
    } else if (t > 1) {
        t = 1;
    }
    dx = static_cast<float>(px) + t * pqx - static_cast<float>(x);
    dz = static_cast<float>(pz) + t * pqz - static_cast<float>(z);
    return dx * dx + dz * dz;
}

/// Keeps the points where what lies beyond changes, and adds the farthest raw point of each stretch until every raw
/// point lies within the error of the outline.
Outline Simplify(const Outline& points, float maxError) {
    Outline simplified;
    const int count = static_cast<int>(points.size());
    const bool hasNeighbours =
        std::ranges::any_of(points, [](const Point& p) { return (p.info & RC_CONTOUR_REG_MASK) != 0; });
    if (hasNeighbours) {
        for (int i = 0; i < count; ++i) {
            const Point& a = points[i];
            const Point& b = points[Next(i, count)];
            const bool otherRegion = (a.info & RC_CONTOUR_REG_MASK) != (b.info & RC_CONTOUR_REG_MASK);
            const bool otherArea = (a.info & RC_AREA_BORDER) != (b.info & RC_AREA_BORDER);
            if (otherRegion || otherArea) simplified.push_back({a.x, a.y, a.z, i});
        }
    }
    if (simplified.empty()) {
        // The lowest and the highest corner, by x and then z, to start from.
        int low = 0, high = 0;
        for (int i = 0; i < count; ++i) {
            const Point& p = points[i];
            if (p.x < points[low].x || (p.x == points[low].x && p.z < points[low].z)) low = i;
            if (p.x > points[high].x || (p.x == points[high].x && p.z > points[high].z)) high = i;
        }
        simplified.push_back({points[low].x, points[low].y, points[low].z, low});
        simplified.push_back({points[high].x, points[high].y, points[high].z, high});
    }

    for (std::size_t i = 0; i < simplified.size();) {
        const Point& a = simplified[i];
        const Point& b = simplified[(i + 1) % simplified.size()];
        int ax = a.x, az = a.z, bx = b.x, bz = b.z;
        int at, step, end;
        // Either way along, a stretch is measured from its lower end, so that the two sides of an edge between
        // regions come out the same.
        if (bx > ax || (bx == ax && bz > az)) {
            step = 1;
            at = (a.info + step) % count;
            end = b.info;
        } else {
            step = count - 1;
            at = (b.info + step) % count;
            end = a.info;
            std::swap(ax, bx);
            std::swap(az, bz);
        }
        float farthest = 0;
        int farthestAt = -1;
        // Only walls and the edges between areas are refined.
        if ((points[at].info & RC_CONTOUR_REG_MASK) == 0 || (points[at].info & RC_AREA_BORDER)) {
            for (; at != end; at = (at + step) % count) {
                const float d = SegmentDistanceSqr(points[at].x, points[at].z, ax, az, bx, bz);
                if (d > farthest) {
                    farthest = d;
                    farthestAt = at;
                }
            }
        }
        if (farthestAt != -1 && farthest > maxError * maxError) {
            const Point& p = points[farthestAt];
            simplified.insert(simplified.begin() + static_cast<std::ptrdiff_t>(i) + 1, {p.x, p.y, p.z, farthestAt});
        } else {
            ++i;
        }
    }

    for (Point& p : simplified) {
        // Whether it may be taken away comes from its own raw point, what lies beyond from the next one.
        const int raw = p.info;
        p.info = (points[(raw + 1) % count].info & (RC_CONTOUR_REG_MASK | RC_AREA_BORDER)) |
                 (points[raw].info & RC_BORDER_VERTEX);
    }
    return simplified;
}

/// Drops each point that lies where the one before it does, seen from above.
void DropRepeats(Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % outline.size()];
        if (a.x == b.x && a.z == b.z) outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int Area2(const int* a, const int* b, const int* c) {
    return (b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2]);
}

bool IsLeft(const int* a, const int* b, const int* c) {
    return Area2(a, b, c) < 0;
}

bool IsLeftOn(const int* a, const int* b, const int* c) {
    return Area2(a, b, c) <= 0;
}

bool AreCollinear(const int* a, const int* b, const int* c) {
    return Area2(a, b, c) == 0;
}

bool IsBetween(const int* a, const int* b, const int* c) {
    if (!AreCollinear(a, b, c)) return false;
    if (a[0] != b[0]) return (a[0] <= c[0] && c[0] <= b[0]) || (a[0] >= c[0] && c[0] >= b[0]);
    return (a[2] <= c[2] && c[2] <= b[2]) || (a[2] >= c[2] && c[2] >= b[2]);
}

bool Intersect(const int* a, const int* b, const int* c, const int* d) {
    if (!(AreCollinear(a, b, c) || AreCollinear(a, b, d) || AreCollinear(c, d, a) || AreCollinear(c, d, b)) &&
        (IsLeft(a, b, c) != IsLeft(a, b, d)) && (IsLeft(c, d, a) != IsLeft(c, d, b))) {
        return true;
    }
    return IsBetween(a, b, c) || IsBetween(a, b, d) || IsBetween(c, d, a) || IsBetween(c, d, b);
}

bool SameSpot(const int* a, const int* b) {
    return a[0] == b[0] && a[2] == b[2];
}

/// Whether a segment crosses an outline anywhere but at the segment's ends and the edges of its corner `skip`.
bool CrossesOutline(const int* d0, const int* d1, int skip, const rcContour& outline) {
    for (int k = 0; k < outline.nverts; ++k) {
        const int k1 = Next(k, outline.nverts);
        if (skip == k || skip == k1) continue;
        const int* p0 = &outline.verts[k * 4];
        const int* p1 = &outline.verts[k1 * 4];
        if (SameSpot(d0, p0) || SameSpot(d1, p0) || SameSpot(d0, p1) || SameSpot(d1, p1)) continue;
        if (Intersect(d0, d1, p0, p1)) return true;
    }
    return false;
}

/// Whether a point lies inside the angle of an outline at its corner `i`.
bool IsInCone(int i, const rcContour& outline, const int* point) {
    const int* at = &outline.verts[i * 4];
    const int* next = &outline.verts[Next(i, outline.nverts) * 4];
    const int* previous = &outline.verts[Previous(i, outline.nverts) * 4];
    if (IsLeftOn(previous, at, next)) return IsLeft(at, point, previous) && IsLeft(point, at, next);
    return !(IsLeftOn(at, point, next) && IsLeftOn(point, at, previous));
}

int* Allocate(int points) {
    return static_cast<int*>(rcAlloc(sizeof(int) * static_cast<std::size_t>(points) * 4, RC_ALLOC_PERM));
}

/// Joins a hole into an outline by a cut from the outline's corner `at` to the hole's corner `holeAt` and back.
void Join(rcContour& outline, rcContour& hole, int at, int holeAt) {
    int* verts = Allocate(outline.nverts + hole.nverts + 2);
    int n = 0;
    for (int i = 0; i <= outline.nverts; ++i, ++n) {
        std::memcpy(&verts[n * 4], &outline.verts[((at + i) % outline.nverts) * 4], sizeof(int) * 4);
    }
    for (int i = 0; i <= hole.nverts; ++i, ++n) {
        std::memcpy(&verts[n * 4], &hole.verts[((holeAt + i) % hole.nverts) * 4], sizeof(int) * 4);
    }
    rcFree(outline.verts);
    outline.verts = verts;
    outline.nverts = n;
    rcFree(hole.verts);
    hole.verts = nullptr;
    hole.nverts = 0;
}

/// Merges the holes of a region into its outline from left to right, each by the shortest cut that crosses nothing.
void MergeHoles(rcContour& outline, std::vector<rcContour*> holes) {
    struct Hole {
        rcContour* contour;
        int minX, minZ, leftmost;
    };
    std::vector<Hole> sorted;
    for (rcContour* hole : holes) {
        Hole entry{hole, hole->verts[0], hole->verts[2], 0};
        for (int i = 1; i < hole->nverts; ++i) {
            const int x = hole->verts[i * 4], z = hole->verts[i * 4 + 2];
            if (x < entry.minX || (x == entry.minX && z < entry.minZ)) entry = {hole, x, z, i};
        }
        sorted.push_back(entry);
    }
    std::ranges::stable_sort(
        sorted, [](const Hole& a, const Hole& b) { return a.minX != b.minX ? a.minX < b.minX : a.minZ < b.minZ; });

    struct Diagonal {
        int corner;
        int distance;
    };
    std::vector<Diagonal> diagonals;
    for (std::size_t h = 0; h < sorted.size(); ++h) {
        rcContour& hole = *sorted[h].contour;
        int at = -1;
        int holeAt = sorted[h].leftmost;
        for (int attempt = 0; attempt < hole.nverts && at == -1; ++attempt) {
            const int* corner = &hole.verts[holeAt * 4];
            diagonals.clear();
            for (int j = 0; j < outline.nverts; ++j) {
                if (!IsInCone(j, outline, corner)) continue;
                const int dx = outline.verts[j * 4] - corner[0], dz = outline.verts[j * 4 + 2] - corner[2];
                diagonals.push_back({j, dx * dx + dz * dz});
            }
            std::ranges::stable_sort(diagonals, {}, &Diagonal::distance);
            for (const Diagonal& diagonal : diagonals) {
                const int* point = &outline.verts[diagonal.corner * 4];
                bool crosses = CrossesOutline(point, corner, diagonal.corner, outline);
                for (std::size_t k = h; k < sorted.size() && !crosses; ++k) {
                    crosses = CrossesOutline(point, corner, -1, *sorted[k].contour);
                }
                if (!crosses) {
                    at = diagonal.corner;
                    break;
                }
            }
            if (at == -1) holeAt = (holeAt + 1) % hole.nverts;
        }
        if (at != -1) Join(outline, hole, at, holeAt);
    }
}

int TwiceArea(const rcContour& contour) {
    int area = 0;
    for (int i = 0, j = contour.nverts - 1; i < contour.nverts; j = i++) {
        const int* a = &contour.verts[i * 4];
        const int* b = &contour.verts[j * 4];
        area += a[0] * b[2] - b[0] * a[2];
    }
    return (area + 1) / 2;
}

}  // namespace

bool BuildRegionOutlines(const rcCompactHeightfield& field, float maxError, rcContourSet& outlines) {
    const int w = field.width;
    const int h = field.height;
    const int border = field.borderSize;
    rcVcopy(outlines.bmin, field.bmin);
    rcVcopy(outlines.bmax, field.bmax);
    if (border > 0) {
        const float pad = static_cast<float>(border) * field.cs;
        outlines.bmin[0] += pad;
        outlines.bmin[2] += pad;
        outlines.bmax[0] -= pad;
        outlines.bmax[2] -= pad;
    }
    outlines.cs = field.cs;
    outlines.ch = field.ch;
    outlines.width = field.width - border * 2;
    outlines.height = field.height - border * 2;
    outlines.borderSize = border;
    outlines.maxError = maxError;

    // For each span, its sides that face another region.
    std::vector<unsigned char> open(static_cast<std::size_t>(field.spanCount), 0);
    for (int z = 0; z < h; ++z) {
        for (int x = 0; x < w; ++x) {
            const rcCompactCell& cell = field.cells[x + z * w];
            for (int i = static_cast<int>(cell.index), end = static_cast<int>(cell.index + cell.count); i < end; ++i) {
                const rcCompactSpan& span = field.spans[i];
                if (span.reg == 0 || (span.reg & RC_BORDER_REG)) continue;
                unsigned char same = 0;
                for (int dir = 0; dir < 4; ++dir) {
                    unsigned short region = 0;
                    if (rcGetCon(span, dir) != RC_NOT_CONNECTED)
                        region = field.spans[Beyond(field, x, z, span, dir)].reg;
                    if (region == span.reg) same |= static_cast<unsigned char>(1 << dir);
                }
                open[i] = same ^ 0xf;
            }
        }
    }

    std::vector<rcContour> found;
    Outline points;
    for (int z = 0; z < h; ++z) {
        for (int x = 0; x < w; ++x) {
            const rcCompactCell& cell = field.cells[x + z * w];
            for (int i = static_cast<int>(cell.index), end = static_cast<int>(cell.index + cell.count); i < end; ++i) {
                if (open[i] == 0 || open[i] == 0xf) {
                    open[i] = 0;
                    continue;
                }
                const unsigned short region = field.spans[i].reg;
                if (region == 0 || (region & RC_BORDER_REG)) continue;
                points.clear();
                Walk(field, x, z, i, open, points);
                Outline simplified = Simplify(points, maxError);
                DropRepeats(simplified);
                if (simplified.size() < 3) continue;
                rcContour contour{};
                contour.nverts = static_cast<int>(simplified.size());
                contour.verts = Allocate(contour.nverts);
                for (int j = 0; j < contour.nverts; ++j) {
                    const Point& p = simplified[j];
                    const int v[4] = {p.x - border, p.y, p.z - border, p.info};
                    std::memcpy(&contour.verts[j * 4], v, sizeof v);
                }
                contour.reg = region;
                contour.area = field.areas[i];
                found.push_back(contour);
            }
        }
    }

    outlines.nconts = static_cast<int>(found.size());
    outlines.conts =
        static_cast<rcContour*>(rcAlloc(sizeof(rcContour) * std::max<std::size_t>(found.size(), 1), RC_ALLOC_PERM));
    std::ranges::copy(found, outlines.conts);

    // An outline wound the other way round is a hole in its region.
    std::vector<rcContour*> outlineOf(static_cast<std::size_t>(field.maxRegions) + 1, nullptr);
    std::vector<std::vector<rcContour*>> holesOf(outlineOf.size());
    bool hasHoles = false;
    for (rcContour& contour : std::span(outlines.conts, found.size())) {
        if (TwiceArea(contour) < 0) {
            holesOf[contour.reg].push_back(&contour);
            hasHoles = true;
        } else {
            outlineOf[contour.reg] = &contour;
        }
    }
    if (!hasHoles) return true;
    for (std::size_t region = 0; region < outlineOf.size(); ++region) {
        if (outlineOf[region] && !holesOf[region].empty()) MergeHoles(*outlineOf[region], holesOf[region]);
    }
    return true;
}

}  // namespace Engine
