/*
 * Builds props and maps from short recipe texts and checks the results: the messages of faults,
 * the facing of meshes, the layout, the outlines of the ground and the scattering of props. The
 * map tests share one valid pair of zones and add a line or two to it, so that a fault can only
 * come from the added text.
 */
#include <gmock/gmock.h>

#include "scenery/dressing.h"
#include "scenery/layout_check.h"

namespace Scenery {
namespace {

using Modelling::RecipeError;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Has no line break in front, so the text it is appended to must end with one.
constexpr const char* PALETTE =
    "cliffs: 0\npalette: {ground: 808080, light: 808080, dark: 808080, fleck: 808080, wild: 808080, path: 808080, "
    "shore: 808080, cliffFoot: 808080, cliff: 808080, shallows: 808080, deep: 808080, shade: 808080}\n";

PropLibrary Props(const std::string& text) {
    return PropLibrary({Recipe::Parse(text, "props")});
}

class MapTest : public testing::Test {
protected:
    /// Two round zones joined by a lane with a gate in it. Each text is added to its zone's recipe, from line 1.
    Terrain TwoZones(const std::string& first, const std::string& second, const std::string& extraGround = "") const {
        // The caller's text stands first, which keeps its line numbers: a fault in the second line
        // added to the first zone is reported as "first:2".
        const auto zone = [&](const std::string& text, const char* file) {
            return ZonePlan(Recipe::Parse(text + PALETTE, file), _library);
        };
        // The triples are x, y and radius. Each zone is a disc of radius 14, about (0, 0) and (0,
        // 50), with half of the lane; the halves meet at the gate at (0, 25). The extra ground
        // lands inside a list and must therefore begin with a comma.
        return Terrain(
            {zone(first + "\nid: 1\nground: [[[0, 0, 14]], [[0, 0, 5], [0, 25, 5]]" + extraGround + "]\n", "first"),
             zone(second + "\nid: 2\nground: [[[0, 50, 14]], [[0, 25, 5], [0, 50, 5]]]\n"
                           "gates: [{at: [0, 25], heading: 0}]\n",
                  "second")});
    }

    const std::string _home = "spots: {Start: [0, 0, 2]}";
    const std::string _camp = "spots: {Camp: [0, 54, 6]}";
    const PropLibrary _library = Props("Post: {parts: [{box: [1, 8, 1], color: 808080}]}");
};

TEST(PropLibraryTest, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"A:\n  parts: [{ball: 1, color: 808080, mirorr: true}]", "props:2: unknown key 'mirorr'"},
        {"A:\n  parts:\n    - {use: B}", "props:3: there is no prop 'B'"},
        {"A: {like: A}", "props:1: this prop is made of itself"},
        {"A:\n  parts: [{box: 1, bands: [808080]}]", "props:2: this shape takes neither"},
        {"A:\n  parts: [{lathe: [[1, 0], [0, 1]], zigzag: [2, 1], color: 808080}]", "props:2: the profile has no"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Props(text); }, ThrowsMessage<RecipeError>(HasSubstr(message)));
    }
}

TEST(PropLibraryTest, EverySolidShapeFacesOutwardAlsoWhenMirrored) {
    // The two slabs are the same triangle, with its corners listed in opposite directions.
    for (const std::string shape :
         {"ball: 1", "rock: 1", "box: 1, taper: 0.5", "torus: [2, 0.5]", "star: [5, 2, 1], depth: 1",
          "slab: [[0, 0], [0, 1], [1, 0]], depth: 1", "slab: [[0, 0], [1, 0], [0, 1]], depth: 1"}) {
        // The mirrored copy lies on the other side of x = 0, so the sign of x tells the two apart.
        const PropLibrary library = Props("A: {parts: [{" + shape + ", color: 808080, at: [5, 0, 0], mirror: true}]}");
        const Mesh& mesh = library.All().at("A").mesh;
        float volumes[2] = {};
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
            // Each triangle adds the signed volume of its tetrahedron with the origin. Over a
            // closed mesh this sums to the enclosed volume, positive if the faces look outward,
            // wherever the origin lies. A copy turned inside out would come out negative.
            volumes[corner(0).x > 0] += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_GT(volumes[0], 0.1f) << shape;
        EXPECT_NEAR(volumes[0], volumes[1], 0.01f) << shape;
    }
}

TEST_F(MapTest, TheLayoutCheckFindsWhatWouldBreakTheGame) {
    const auto expectFault = [](const Terrain& terrain, const char* message) {
        EXPECT_THAT([&] { CheckLayout(terrain); }, ThrowsMessage<RecipeError>(HasSubstr(message)));
    };
    // The unchanged pair must pass, or the faults below would prove nothing.
    EXPECT_NO_THROW(CheckLayout(TwoZones(_home, _camp)));
    // Camp's centre is 11 from the middle of a disc of radius 14, which leaves 3 where it asks for
    // 8.
    expectFault(TwoZones(_home, "spots: {Camp: [11, 50, 8]}"), "second:1: Camp has only");
    expectFault(TwoZones(_home + "\nroutes: {Round: [[0, 0], [30, 0]]}", _camp), "first:2: Round meets a wall");
    // The extra strip leads from the first disc by way of (22, 25) into the second, past the gate.
    expectFault(TwoZones(_home, _camp, ", [[0, 0, 4], [22, 25, 4], [0, 50, 4]]"), "entered as soon as zone 1 opens");

    // The river crosses the whole width at y = 38, between the gate at 25 and Camp at 54. The
    // bridge below opens the way again.
    const std::string river = _camp + "\nwater: [[[-30, 38, 2], [30, 38, 2]]]";
    expectFault(TwoZones(_home, river), "second:1: Camp cannot be reached");
    EXPECT_NO_THROW(CheckLayout(TwoZones(_home, river + "\nprops: [{prop: Post, at: [[0, 38]], bridge: true}]")));
}

TEST_F(MapTest, OutlinesRunRoundTheGroundOneWayAndRoundASolidPropTheOther) {
    const Terrain terrain = TwoZones(_home + "\nprops: [{prop: Post, at: [[5, 0]], solid: 3}]", _camp);
    std::vector<float> areas;
    for (const Loop& loop : terrain.Walkable().Contours(0.4f)) areas.push_back(Area(Simplify(loop, 0.1f)));
    // The direction of a loop gives its area a sign. The ground exceeds its two discs, 2 * 3.14 *
    // 14 * 14 = 1231; the hole round the prop has radius 3, hence -3.14 * 9 = -28.3.
    EXPECT_THAT(areas, testing::UnorderedElementsAre(testing::Gt(1200), testing::FloatNear(-28.3f, 2)));
}

TEST_F(MapTest, TallThingsAreNotScatteredBetweenTheCameraAndTheGround) {
    const Terrain terrain = TwoZones(_home + "\nscatter: [{on: wild, props: [Post], spacing: 2, size: 1}]", _camp);
    // The starting values are beyond both upper bounds, so the test also fails if no post is
    // found.
    float nearestInFront = 100, nearestBeside = 100;
    for (const Placement& post : Dress(terrain)) {
        const float gap = terrain.Walkable()(post.position);
        // Only the first zone scatters, and behind its disc this strip is covered by the lane,
        // which reaches 5 to each side. The posts found here therefore stand in front.
        if (std::abs(post.position.x) < 4) nearestInFront = std::min(nearestInFront, gap);
        if (std::abs(post.position.y) < 4) nearestBeside = std::min(nearestBeside, gap);
    }
    EXPECT_THAT(nearestInFront, testing::AllOf(testing::Gt(5), testing::Lt(15)));
    EXPECT_LT(nearestBeside, 4);
}

}  // namespace
}  // namespace Scenery
