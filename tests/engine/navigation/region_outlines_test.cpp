/*
 * Tests BuildRegionOutlines, which traces the outlines of regions in a Recast heightfield. Lay
 * prepares a square field with a square cut out, and the outlines built from it are turned into
 * polygons whose area must equal the cells left. A second test compares the outlines, corner by
 * corner, with those of Recast's own rcBuildContours.
 */
#include "engine/navigation/region_outlines.h"

#include <Recast.h>
#include <gtest/gtest.h>

#include <memory>
#include <span>

namespace {

using namespace Engine;

// Recast objects must go back to their own free functions, so each pointer carries the matching
// one as its deleter.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A square field of cells, one region, less a square cut out of it.
class RegionOutlinesTest : public testing::Test {
protected:
    static constexpr int SIDE = 12;

    // The cut takes in cutFrom and leaves out cutTo on both axes, so equal values cut nothing. It
    // expects newly allocated heightfields, and a failed assertion ends this helper but not the
    // test that called it.
    void Lay(int cutFrom, int cutTo) {
        const float min[] = {0, 0, 0};
        const float max[] = {SIDE, 2, SIDE};
        ASSERT_TRUE(rcCreateHeightfield(&context, *field, SIDE, SIDE, min, max, 1.0f, 0.5f));
        for (int z = 0; z < SIDE; ++z) {
            for (int x = 0; x < SIDE; ++x) {
                const bool isCut = x >= cutFrom && x < cutTo && z >= cutFrom && z < cutTo;
                if (!isCut) rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 1);
            }
        }
        ASSERT_TRUE(rcBuildCompactHeightfield(&context, 4, 1, *field, *compact));
        // Region building never leaves one round a hole, so the region is laid by hand.
        for (rcCompactSpan& span : std::span(compact->spans, static_cast<std::size_t>(compact->spanCount))) {
            span.reg = 1;
        }
        // Must match the highest region number given to the spans above.
        compact->maxRegions = 1;
    }

    /// The area of the polygons made from the outlines, in cells.
    int PolygonArea(rcContourSet& outlines) {
        const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
        EXPECT_TRUE(rcBuildPolyMesh(&context, outlines, 6, *mesh));
        // Twice the area stays a whole number, so nothing is rounded before the end.
        int twiceArea = 0;
        for (int p = 0; p < mesh->npolys; ++p) {
            // A polygon takes up 2 * nvp entries, its corners first and then its neighbours, hence
            // the stride.
            const unsigned short* polygon = &mesh->polys[p * mesh->nvp * 2];
            int count = 0;
            while (count < mesh->nvp && polygon[count] != RC_MESH_NULL_IDX) ++count;
            // The shoelace formula, with j trailing i by one corner and starting at the last to
            // close the ring. It works on x and z, entries 0 and 2 of a vertex.
            for (int i = 0, j = count - 1; i < count; j = i++) {
                const unsigned short* a = &mesh->verts[polygon[j] * 3];
                const unsigned short* b = &mesh->verts[polygon[i] * 3];
                twiceArea += a[2] * b[0] - a[0] * b[2];
            }
        }
        // The sign tells only the winding. Polygons wound the same way add up, so it is dropped
        // once, at the end.
        return std::abs(twiceArea) / 2;
    }

    rcContext context{false};
    Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> compact{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
};

TEST_F(RegionOutlinesTest, AHoleIsJoinedToItsOutlineAndStaysOutOfThePolygons) {
    Lay(4, 8);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    ASSERT_TRUE(BuildRegionOutlines(*compact, 1.0f, *outlines));

    // The outline and the hole, four corners each, become one outline with a cut there and back.
    ASSERT_EQ(outlines->nconts, 2);
    // Summing over both contours avoids depending on which of them received the joined outline.
    EXPECT_EQ(outlines->conts[0].nverts + outlines->conts[1].nverts, 4 + 4 + 2);
    // 144 - 16 = 128 cells. A hole that was lost would leave 144.
    EXPECT_EQ(PolygonArea(*outlines), SIDE * SIDE - 4 * 4);
}

TEST_F(RegionOutlinesTest, TheOutlinesAreTheLibrarysWhereItsArithmeticIsExact) {
    // The cuts give a plain square, a hole in the middle, and a notch at the corner that is part
    // of the outer outline.
    for (const auto [from, to] : {std::pair(0, 0), std::pair(3, 9), std::pair(0, 5)}) {
        SCOPED_TRACE(testing::Message() << "cut from " << from << " to " << to);
        // Every round needs new heightfields, because Lay builds into them.
        field.reset(rcAllocHeightfield());
        compact.reset(rcAllocCompactHeightfield());
        Lay(from, to);
        const Owned<rcContourSet> ours(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcContourSet> theirs(rcAllocContourSet(), rcFreeContourSet);
        ASSERT_TRUE(BuildRegionOutlines(*compact, 1.0f, *ours));
        // A maximum edge length of 0 keeps Recast from splitting long edges, which would add
        // corners.
        ASSERT_TRUE(rcBuildContours(&context, *compact, 1.0f, 0, *theirs));
        ASSERT_EQ(ours->nconts, theirs->nconts);
        for (int c = 0; c < ours->nconts; ++c) {
            const rcContour& a = ours->conts[c];
            const rcContour& b = theirs->conts[c];
            ASSERT_EQ(a.nverts, b.nverts) << c;
            // A contour vertex is four ints, so the comparison covers the fourth value as well as
            // the position.
            EXPECT_TRUE(std::equal(a.verts, a.verts + a.nverts * 4, b.verts)) << c;
            EXPECT_EQ(a.reg, b.reg);
        }
        EXPECT_EQ(PolygonArea(*ours), PolygonArea(*theirs));
    }
}

}  // namespace
