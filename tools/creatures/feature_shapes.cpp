/*
 * Turns one feature's traits into a mesh in the feature's own space. BuildShape looks up a builder
 * by the name in `shape` and calls it with the same traits, and the builder reads its own numbers
 * from them. Most builders pass a profile, a path or a few sizes on to the modelling shapes, while
 * the plate and the frill lay out their vertices themselves. The builders share no state, only the
 * checks on side counts and point lists.
 */
#include "creatures/feature_shapes.h"

#include <glm/gtc/constants.hpp>

#include "creatures/anatomy.h"
#include "modelling/shapes.h"

namespace Creatures {
namespace {

using namespace Modelling;
using glm::vec2;
using glm::vec3;

// The range check covers the recipe's number and the caller's fallback alike, so a new fallback
// must also lie from 3 to 64.
int Sides(const Traits& feature, int fallback) {
    const int sides = feature["sides"]->Int(fallback);
    if (sides < 3 || sides > 64) feature["sides"]->Fail("sides must be from 3 to 64");
    return sides;
}

// Callers ask for as many points as their shape needs: two for a profile or a path, three for an
// outline that encloses an area.
std::vector<Recipe> Points(const Traits& list, size_t least) {
    std::vector<Recipe> points = list->Items();
    if (points.size() < least) list->Fail("at least " + std::to_string(least) + " points are needed");
    return points;
}

/// `size` is the base's radius and the length; `bend` sweeps the tip forward.
Mesh Horn(const Traits& feature) {
    const vec2 size = feature["size"]->Vec2();
    const float bend = feature["bend"]->Float(0);
    // The base starts below the origin so that it sinks into whatever the horn stands on. A size
    // of [0.1, 0.5] begins at y = -0.06 with a radius of 0.11 and ends in a point at y = 0.5.
    std::vector<TubePoint> points{{{0, -0.6f * size.x, 0}, 1.1f * size.x}};
    // At about half the height the middle point has moved forward by only a fifth of the tip's
    // sweep, so the horn curves and does not merely lean.
    if (bend != 0) points.push_back({size.y * vec3(0, 0.52f, 0.2f * bend), 0.68f * size.x});
    points.push_back({size.y * vec3(0, 1, bend), 0});
    Mesh mesh = Tube(points, Sides(feature, bend != 0 ? 6 : 4));
    // Darkens the sunken base. Dyeing keeps this shade, because it either multiplies the vertex
    // colour or leaves it alone.
    for (Vertex& vertex : mesh.vertices) vertex.color = vertex.position.y < 0 ? vec3(0.86f, 0.8f, 0.76f) : vec3(1);
    return mesh;
}

Mesh Ball(const Traits& feature) {
    const int sides = Sides(feature, 6);
    return Ellipsoid(feature["size"]->Vec3(), sides, sides / 2 + 1);
}

Mesh Dome(const Traits& feature) {
    const int sides = Sides(feature, 10);
    // Few sides get a profile with one ring less. Both profiles have unit size, so `size` scales
    // them to the half widths and the height, and both start below zero to bury the rim.
    if (sides < 8) return Lathe({{1, -0.15f}, {0.7f, 0.7f}, {0, 1}}, sides).Scale(feature["size"]->Vec3());
    return Lathe({{1, -0.1f}, {0.92f, 0.42f}, {0.56f, 0.84f}, {0, 1}}, sides).Scale(feature["size"]->Vec3());
}

Mesh Block(const Traits& feature) {
    return Box(feature["size"]->Vec3(), feature["bevel"]->Float(0));
}

/// `size` is the bottom radius, the top radius and the height.
Mesh Rod(const Traits& feature) {
    const vec3 size = feature["size"]->Vec3();
    return Cylinder(size.x, size.y, size.z, Sides(feature, 6));
}

Mesh Turned(const Traits& feature) {
    std::vector<vec2> profile;
    // Points are [radius, height], as in the profiles that Dome passes to Lathe.
    for (const Recipe& point : Points(feature["profile"], 2)) profile.push_back(point.Vec2());
    return Lathe(profile, Sides(feature, 10));
}

/// `path` is a list of [x, y, z, radius].
Mesh Hose(const Traits& feature) {
    std::vector<TubePoint> points;
    for (const Recipe& point : Points(feature["path"], 2)) {
        const std::vector<Recipe> numbers = point.Items();
        // The count is checked before the numbers are read by index, so a short point is reported
        // and not read past its end.
        if (numbers.size() != 4) point.Fail("a point of a path is [x, y, z, radius]");
        points.push_back({{numbers[0].Float(), numbers[1].Float(), numbers[2].Float()}, numbers[3].Float()});
    }
    return Tube(points, Sides(feature, 5));
}

/// A blade in the middle plane that is thickest at its centre. `outline` is a list of [z, y] from back to front.
Mesh Plate(const Traits& feature) {
    std::vector<vec2> outline;
    vec2 center(0);
    float height = 0;
    for (const Recipe& point : Points(feature["outline"], 3)) {
        outline.push_back(point.Vec2());
        center += outline.back();
        height = std::max(height, outline.back().y);
    }
    center /= static_cast<float>(outline.size());
    const auto corner = [&](float x, vec2 point) {
        // Height above the base picks the place on the membrane: with a highest point of 0.8, a
        // point at 0.4 gets v = 0.5. Points below the base are clamped to 0.
        const float v = glm::clamp(point.y / height, 0.0f, 1.0f);
        return Vertex{.position = {x, point.y, point.x}, .uv = Atlas::MEMBRANE.At({0.25f, v})};
    };
    Mesh side;
    // Vertex 0 is the raised centre and the outline follows from index 1 at x = 0, so the two
    // mirrored halves meet along the edge.
    side.AddVertex(corner(feature["thickness"]->Float(0.07f), center));
    for (vec2 point : outline) side.AddVertex(corner(0, point));
    const auto count = static_cast<uint32_t>(outline.size());
    // The modulo closes the fan: with 4 points the last triangle is 0, 4, 1.
    for (uint32_t i = 0; i < count; i++) side.AddTriangle(0, 1 + i, 1 + (i + 1) % count);
    // Smoothing runs while only one half exists, so the mirrored half has no part in it.
    Mesh mesh = side.Smooth();
    return CatchLight(mesh.Append(side.Scale({-1, 1, 1})));
}

/// A scalloped collar that faces forward. `size` is its half width and its height, `arc` its half angle.
Mesh Frill(const Traits& feature) {
    const vec2 size = feature["size"]->Vec2();
    const float arc = glm::radians(feature["arc"]->Float(105));
    const float notch = feature["notch"]->Float(0.08f);
    const float cup = feature["cup"]->Float(0);
    constexpr int STEPS = 12;
    std::vector<std::vector<Vertex>> rows;
    for (int step = 0; step <= STEPS; step++) {
        const float u = static_cast<float>(step) / STEPS;
        // Angles run from -arc to +arc with 0 straight up, which step 6 reaches.
        const float angle = arc * (2 * u - 1);
        // Odd steps are pulled in by the notch, to 92% at the default. STEPS must stay even for
        // both ends to keep their full length.
        const vec3 rim = vec3(size.x * std::sin(angle), size.y * std::cos(angle), cup) * (step % 2 ? 1 - notch : 1);
        const float thickness = step == 0 || step == STEPS ? 0 : 1;  // Pinched shut at both ends.
        const auto corner = [&](float v, float depth) {
            return Vertex{.position = rim * v + vec3(0, 0, depth * thickness), .uv = Atlas::MEMBRANE.At({u, v})};
        };
        // Each row goes out along the front, over the rim and back along the rear, so a single
        // grid forms both faces.
        rows.push_back({corner(0, 0.1f), corner(0.8f, 0.06f), corner(1, 0), corner(0.8f, -0.08f), corner(0, -0.14f)});
    }
    Mesh frill = Grid(rows);
    return CatchLight(frill);
}

/// A coil in the middle plane whose mouth opens forward at the origin. `size` is the mouth's radius.
Mesh Shell(const Traits& feature) {
    const float mouth = feature["size"]->Float();
    constexpr int STEPS = 20;
    constexpr int STEPS_PER_TURN = 12;
    constexpr int SIDES = 8;
    std::vector<TubePoint> points;
    for (int step = 0; step <= STEPS; step++) {
        // Each step turns 30 degrees, so 20 steps make one and two thirds turns.
        const float angle = glm::two_pi<float>() * static_cast<float>(step) / STEPS_PER_TURN;
        const float shrink = std::exp(-0.17f * angle);
        // Step 0 gives exactly the origin. The coil winds around a point 1.7 mouth radii above it,
        // and after a full turn the spoke has shrunk to about 0.34.
        const vec3 spoke = 1.7f * mouth * vec3(0, 1 - shrink * std::cos(angle), -shrink * std::sin(angle));
        // The tube thins more slowly than the spoke, to about 0.45 after a turn, and the zero
        // radius at the last step closes its inner end.
        points.push_back({spoke, step == STEPS ? 0 : mouth * std::pow(shrink, 0.75f)});
    }
    Mesh mesh = Tube(points, SIDES);
    for (size_t i = 0; i < mesh.vertices.size(); i++) {
        // Going to and fro over the membrane's ribs bands the whole coil.
        const float sweep = static_cast<float>(i / (SIDES + 1) % 12) / 6;
        // Dividing by SIDES + 1 finds the ring, which relies on Tube laying out its rings in path
        // order with the seam vertex doubled. Rings 0, 3, 6 and 9 get u = 0, 0.5, 1 and 0.5.
        mesh.vertices[i].uv = Atlas::MEMBRANE.At({1 - std::abs(1 - sweep), 0.5f});
    }
    return mesh;
}

}  // namespace

Mesh BuildShape(const Traits& feature) {
    using Builder = Mesh (*)(const Traits&);
    return feature["shape"]->Choice<Builder>({{"horn", Horn},
                                              {"ball", Ball},
                                              {"dome", Dome},
                                              {"box", Block},
                                              {"rod", Rod},
                                              {"turned", Turned},
                                              {"hose", Hose},
                                              {"plate", Plate},
                                              {"frill", Frill},
                                              {"shell", Shell}})(feature);
}

}  // namespace Creatures
