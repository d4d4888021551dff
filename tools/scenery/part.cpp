/*
 * Reads one part of a recipe and builds its coloured mesh. BuildShape runs in a fixed order:
 * ReadShape picks the geometry, Roughen shifts it, Paint splits it into separate triangles with
 * colours and normals, and AddDots works on that result. The Shape passed between these steps
 * tells Paint how the vertices are laid out and which normals to use. Arrange is a separate step
 * that places the painted mesh and repeats it.
 */
#include "scenery/part.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

#include "modelling/shapes.h"
#include "scenery/noise.h"

namespace Scenery {
namespace {

constexpr glm::vec3 UP{0, 1, 0};

/// A mesh before painting. A swept one is a grid of vertices, whose rows take bands and whose columns take stripes.
struct Shape {
    Mesh mesh;
    // Vertices in each row: one more than the sides, because the column at the seam is there
    // twice. Zero means that the mesh is no grid, and Paint then refuses bands and stripes.
    uint32_t rowLength = 0;
    // Keeps the normals of the separate triangles and shades each by its direction; it wins over
    // hasRidges.
    bool isFlat = false;
    bool hasRidges = false;  ///< Smooth around the y axis, but creased between rows.
};

std::vector<float> Numbers(const Recipe& recipe, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const Recipe& item : recipe.Items()) numbers.push_back(item.Float());
    if (numbers.size() < least || numbers.size() > most) recipe.Fail("wrong count of numbers");
    return numbers;
}

int Count(const Recipe& recipe, int fallback, int least) {
    const int count = recipe.Int(fallback);
    if (count < least) recipe.Fail("must be at least " + std::to_string(least));
    return count;
}

std::vector<glm::vec2> Points(const Recipe& recipe, size_t least) {
    std::vector<glm::vec2> points;
    for (const Recipe& item : recipe.Items()) points.push_back(item.Vec2());
    if (points.size() < least) recipe.Fail("needs at least " + std::to_string(least) + " points");
    return points;
}

Shape Swept(Mesh mesh, int sides) {
    return {.mesh = std::move(mesh), .rowLength = static_cast<uint32_t>(sides + 1)};
}

Shape Lathe(const Recipe& part) {
    const int sides = Count(part["sides"], 8, 3);
    const std::vector<glm::vec2> profile = Points(part["lathe"], 2);
    Shape shape = Swept(Modelling::Lathe(profile, sides), sides);
    shape.hasRidges = !part["soft"].Bool(false);
    // Holds the index of a profile point and a height. Even columns of that row go up by the
    // height and odd ones down. The last column repeats the first, so side % sides gives both the
    // same shift and the seam stays closed: with 8 sides, column 8 moves like column 0.
    if (const Recipe zigzag = part["zigzag"]) {
        const auto row = static_cast<size_t>(zigzag.Vec2().x);
        if (row >= profile.size()) zigzag.Fail("the profile has no such point");
        for (int side = 0; side <= sides; side++) {
            shape.mesh.vertices[row * shape.rowLength + side].position.y +=
                zigzag.Vec2().y * (side % sides % 2 ? -1 : 1);
        }
    }
    return shape;
}

Shape Tube(const Recipe& part) {
    std::vector<glm::vec4> knots;
    for (const Recipe& item : part["tube"].Items()) {
        const std::vector<float> n = Numbers(item, 4, 4);
        // The fourth number is the radius at that point; it is interpolated along the curve
        // together with the position.
        knots.emplace_back(n[0], n[1], n[2], n[3]);
    }
    if (knots.size() < 2) part["tube"].Fail("needs at least 2 points");
    const int steps = Count(part["curve"], 1, 1);
    // A curve segment needs a neighbour on each side, so the end knots stand in for those beyond
    // the ends.
    const auto knot = [&](int i) { return knots[std::clamp(i, 0, static_cast<int>(knots.size()) - 1)]; };
    std::vector<Modelling::TubePoint> points;
    // Three knots with 4 steps give steps 0 to 8, so 9 points. Step 6 lies halfway between knots 1
    // and 2, and step 8 falls exactly on the last knot. With a single step per segment the points
    // are the knots themselves.
    for (int step = 0; step <= (static_cast<int>(knots.size()) - 1) * steps; step++) {
        const int i = step / steps;
        const glm::vec4 point = glm::catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2),
                                                static_cast<float>(step % steps) / static_cast<float>(steps));
        points.push_back({glm::vec3(point), point.w});
    }
    const int sides = Count(part["sides"], 6, 3);
    return Swept(Modelling::Tube(points, sides), sides);
}

glm::ivec2 Detail(const Recipe& part) {
    const glm::ivec2 detail(part["detail"].Vec2({7, 4}));
    if (detail.x < 3 || detail.y < 2) part["detail"].Fail("needs at least 3 sides and 2 rings");
    return detail;
}

Shape Torus(const Recipe& part) {
    // The first number is the radius of the ring, the second that of its tube.
    const glm::vec2 radii = part["torus"].Vec2();
    const glm::ivec2 detail = Detail(part);
    std::vector<glm::vec2> profile;
    for (int step = 0; step <= detail.y; step++) {
        // The remainder makes the last point use the same angle as the first, so the profile
        // closes exactly instead of missing by a rounding error.
        const float angle = glm::two_pi<float>() * static_cast<float>(step % detail.y) / static_cast<float>(detail.y);
        profile.emplace_back(radii.x + radii.y * std::sin(angle), -radii.y * std::cos(angle));
    }
    return Swept(Modelling::Lathe(profile, detail.x), detail.x);
}

/// Thin things are seen from both sides, and are lit as if they looked up so that they never go dark.
Mesh BothSides(Mesh mesh) {
    // A unit normal shrunk to 0.6 can't cancel UP: even one that points straight down leaves 0.4
    // upwards, so there is always something to normalize.
    for (Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.normal * 0.6f + UP);
    // The count is taken before the loop because each new triangle lengthens the list being read.
    // The copies swap two corners and so face the other way.
    for (size_t i = 0, count = mesh.indices.size(); i < count; i += 3) {
        mesh.AddTriangle(mesh.indices[i], mesh.indices[i + 2], mesh.indices[i + 1]);
    }
    return mesh;
}

Mesh Leaf(const Recipe& recipe) {
    constexpr float WIDTHS[] = {0, 0.95f, 0.85f, 0};
    const std::vector<float> n = Numbers(recipe, 4, 4);
    const float length = n[0], width = n[1], rise = n[2], droop = n[3];
    std::vector<std::vector<Vertex>> rows;
    glm::vec3 rib{0};
    for (float share : WIDTHS) {
        // The edges hang below the rib by 0.35 of the half width, which folds the leaf along its
        // middle.
        const float half = share * width / 2;
        rows.push_back({{.position = rib + glm::vec3(-half, -0.35f * half, 0)},
                        {.position = rib},
                        {.position = rib + glm::vec3(half, -0.35f * half, 0)}});
        // Each third of the length is bent further down. The row was just added, so the first
        // angle is the plain rise: a rise of 40 and a droop of 60 give 40, 10 and -20 degrees.
        const float angle = glm::radians(rise - droop * static_cast<float>(rows.size() - 1) / 2);
        rib += glm::vec3(0, std::sin(angle), std::cos(angle)) * length / 3.0f;
    }
    return BothSides(Modelling::Grid(rows));
}

Mesh Blade(const Recipe& recipe) {
    // Height, width at the base, and lean in degrees towards +z.
    const glm::vec3 values = recipe.Vec3();
    const float height = values.x, half = values.y / 2, lean = glm::radians(values.z);
    Mesh mesh;
    mesh.AddVertex({.position = {-half, 0, 0}});
    mesh.AddVertex({.position = {half, 0, 0}});
    mesh.AddVertex({.position = glm::vec3(0, std::cos(lean), std::sin(lean)) * height});
    mesh.AddTriangle(0, 1, 2);
    return BothSides(mesh);
}

Mesh Disc(float radius, int sides) {
    Mesh mesh;
    for (int side = 0; side < sides; side++) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        mesh.AddVertex({.position = {radius * std::sin(angle), 0, radius * std::cos(angle)}});
        // A fan around the first corner, so 8 sides take 6 triangles and no vertex in the middle.
        // The corners run so that the triangles face up.
        if (side >= 2) mesh.AddTriangle(0, side - 1, side);
    }
    return mesh;
}

/// An outline in the xy plane, given depth. Every corner must be visible from the outline's middle. A pointed slab
/// has no rim: its faces slope from the outline to a point on each side.
Mesh Slab(std::vector<glm::vec2> outline, float depth, bool isPointed) {
    glm::vec2 middle{0};
    float area = 0;
    for (size_t i = 0; i < outline.size(); i++) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        middle += a / static_cast<float>(outline.size());
        // Twice the signed area, which is negative for a clockwise outline. Such an outline is
        // reversed, since the triangles below face outwards only if it runs counterclockwise.
        area += a.x * b.y - a.y * b.x;
    }
    if (area < 0) std::ranges::reverse(outline);
    Mesh mesh;
    const auto at = [&](glm::vec2 point, float z) { return mesh.AddVertex({.position = {point, z}}); };
    // With a rim of 0 the front and back corners coincide, and only the two middle points stand
    // out, half the depth to each side.
    const float rim = isPointed ? 0 : depth / 2;
    for (size_t i = 0; i < outline.size(); i++) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const uint32_t frontA = at(a, rim), frontB = at(b, rim), backA = at(a, -rim), backB = at(b, -rim);
        mesh.AddTriangle(at(middle, depth / 2), frontA, frontB);
        mesh.AddTriangle(at(middle, -depth / 2), backB, backA);
        mesh.AddQuad(frontA, backA, backB, frontB);
    }
    return mesh;
}

Mesh Star(const Recipe& part) {
    const glm::vec3 values = part["star"].Vec3();
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 2 * std::max(static_cast<int>(values.x), 2); i++) {
        // Corners alternate between the outer radius (second number) and the inner one (third).
        // Five points make 10 corners, 36 degrees apart, starting with a tip at the top.
        const float angle = glm::pi<float>() * static_cast<float>(i) / values.x;
        outline.push_back(glm::vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? values.z : values.y));
    }
    return Slab(outline, part["depth"].Float(), true);
}

Mesh Box(const Recipe& part) {
    const glm::vec3 size = part["box"].Vec3();
    const float taper = part["taper"].Float(1);
    Mesh mesh = Modelling::Box(size, part["bevel"].Float(0)).Move(UP * size.y / 2.0f);
    for (Vertex& vertex : mesh.vertices) {
        // The width is unchanged at the bottom and multiplied by taper at the top; a taper of 0.5
        // leaves 0.75 of it halfway up. This relies on the box standing on y = 0, hence the move
        // before it.
        const float factor = glm::mix(1.0f, taper, vertex.position.y / size.y);
        vertex.position *= glm::vec3(factor, 1, factor);
    }
    return mesh;
}

/// Moves every vertex by up to `amount` of the shape's size; vertices that coincide stay together.
void Roughen(Mesh& mesh, float amount) {
    const Modelling::Bounds bounds = mesh.GetBounds();
    for (Vertex& vertex : mesh.vertices) {
        // The offset depends only on the position, rounded to 1/47 of a unit, so the copies of a
        // corner in different triangles move alike and no cracks open. Bounds are measured before
        // the loop, as moving vertices would change them.
        const glm::ivec3 key(glm::round(vertex.position * 47.0f));
        // Multiplying the height by 3 leaves room for the axis, so no two axes or heights share a
        // number: height 2 uses 6 to 8 and height 3 uses 9 to 11.
        const auto offset = [&](int axis) { return Chance({key.x, key.z}, key.y * 3 + axis) - 0.5f; };
        vertex.position += glm::vec3(offset(0), offset(1), offset(2)) * (bounds.max - bounds.min) * amount;
    }
}

// The first key found decides the shape, so a part that has several takes the earliest in this
// order.
Shape ReadShape(const Recipe& part) {
    if (part["lathe"]) return Lathe(part);
    if (part["tube"]) return Tube(part);
    if (part["torus"]) return Torus(part);
    if (part["ball"]) {
        const glm::ivec2 detail = Detail(part);
        return Swept(Modelling::Ellipsoid(part["ball"].Vec3(), detail.x, detail.y), detail.x);
    }
    if (part["rock"]) {
        Mesh mesh = Modelling::Lathe({{0, -0.9f}, {0.8f, -0.65f}, {1, 0.1f}, {0.62f, 0.8f}, {0, 0.92f}}, 5);
        // Scaled before it is roughened, so the offsets follow from the final positions and rocks
        // of different sizes are dented differently.
        Roughen(mesh.Scale(part["rock"].Vec3()), 0.14f);
        return {.mesh = mesh, .isFlat = true};
    }
    if (part["box"]) return {.mesh = Box(part), .isFlat = true};
    if (part["slab"]) return {.mesh = Slab(Points(part["slab"], 3), part["depth"].Float(), false), .isFlat = true};
    if (part["star"]) return {.mesh = Star(part), .isFlat = true};
    if (part["leaf"]) return {.mesh = Leaf(part["leaf"])};
    if (part["blade"]) return {.mesh = Blade(part["blade"])};
    if (part["disc"]) return {.mesh = Disc(part["disc"].Float(), Count(part["sides"], 8, 3))};
    part.Fail("a part needs a shape, 'use' or 'group'");
}

std::vector<glm::vec3> ReadColors(const Recipe& recipe, const NamedColors& names) {
    if (!recipe.IsList()) return {ReadColor(recipe, names)};
    std::vector<glm::vec3> colors;
    for (const Recipe& item : recipe.Items()) colors.push_back(ReadColor(item, names));
    if (colors.empty()) recipe.Fail("needs a colour");
    return colors;
}

glm::vec3 Gradient(const std::vector<glm::vec3>& colors, float share) {
    // The share must lie between 0 and 1. Of three colours, 0.25 gives place 0.5, an even mix of
    // the first two. A share of 1 gives place 2, where the index of the next colour has to be held
    // to the last.
    const float place = share * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], glm::fract(place));
}

// Keeps the slope of the face but turns its horizontal part to point straight away from the y axis
// at this vertex, so that neighbouring sides blend while rows keep their crease. A face normal of
// (0.36, 0.8, 0.48) at the position (0, 1, 2) becomes (0, 0.8, 0.6). Faces that look towards the
// axis keep doing so.
glm::vec3 RidgeNormal(const Vertex& vertex, glm::vec3 face) {
    const glm::vec2 outward(vertex.position.x, vertex.position.z), facing(face.x, face.z);
    // On the axis there is no outward direction to normalize.
    if (glm::length(outward) < 1e-3f) return face;
    const glm::vec2 around =
        glm::normalize(outward) * glm::length(facing) * (glm::dot(outward, facing) < 0 ? -1.f : 1.f);
    return {around.x, face.y, around.y};
}

Mesh Paint(const Shape& shape, const Recipe& part, const NamedColors& names) {
    const bool hasBands = static_cast<bool>(part["bands"]), hasStripes = static_cast<bool>(part["stripes"]);
    if ((hasBands || hasStripes) && shape.rowLength == 0) part.Fail("this shape takes neither bands nor stripes");
    // If a part has both, bands win over stripes.
    const std::vector<glm::vec3> colors = ReadColors(part[hasBands     ? "bands"
                                                          : hasStripes ? "stripes"
                                                                       : "color"],
                                                     names);
    const Modelling::Bounds bounds = shape.mesh.GetBounds();
    // The lower limit keeps the gradient from dividing by zero on a level mesh.
    const float height = std::max(bounds.max.y - bounds.min.y, 1e-4f);

    // Works on a copy: after faceting, vertex i belongs to entry i of the original index list,
    // which is still needed for rows, columns and smooth normals.
    Mesh mesh = Mesh(shape.mesh).Facet();
    for (size_t i = 0; i < mesh.vertices.size(); i++) {
        Vertex& vertex = mesh.vertices[i];
        const uint32_t* corners = &shape.mesh.indices[i - i % 3];
        // The lowest row or column among the three corners serves the whole triangle, so it gets
        // one colour and both halves of a grid cell agree. With 8 sides the last cell has columns
        // 7 and 8, and the least is 7; a seam shared with column 0 would break this.
        const auto least = [&](auto place) {
            return std::min({place(corners[0]), place(corners[1]), place(corners[2])});
        };
        if (hasBands) {
            vertex.color = colors[least([&](uint32_t index) { return index / shape.rowLength; }) % colors.size()];
        } else if (hasStripes) {
            vertex.color = colors[least([&](uint32_t index) { return index % shape.rowLength; }) % colors.size()];
        } else {
            vertex.color = Gradient(colors, (vertex.position.y - bounds.min.y) / height);
        }
        // The factor stays between 0.88 and 1 for unit normals. The sine tells apart faces of
        // equal slope that point in different directions.
        if (shape.isFlat) {
            // Two tones of light alone would merge neighbouring facets.
            vertex.color *=
                0.94f + 0.035f * vertex.normal.y + 0.025f * std::sin(5 * vertex.normal.x + 3 * vertex.normal.z);
        } else {
            vertex.normal = shape.hasRidges ? RidgeNormal(vertex, vertex.normal)
                                            : shape.mesh.vertices[shape.mesh.indices[i]].normal;
        }
    }
    return mesh;
}

/// Sprinkles low bumps over a faceted mesh, apart from each other and not on its underside.
void AddDots(Mesh& mesh, const Recipe& dots, const NamedColors& names) {
    constexpr int MAX_TRIES = 400;
    const auto count = static_cast<size_t>(Count(dots["count"], 1, 1));
    const float size = dots["size"].Float();
    const glm::vec3 color = ReadColor(dots["color"], names);
    // Counted before any dot is added, so dots are never placed on other dots.
    const auto triangles = static_cast<int>(mesh.TriangleCount());
    const float gap = std::max(3 * size, glm::distance(mesh.GetBounds().min, mesh.GetBounds().max) * 0.17f);
    std::vector<glm::vec3> taken;
    // Every skipped place uses up an attempt, so a small or crowded mesh can end up with fewer
    // dots than asked for.
    for (int attempt = 0; attempt < MAX_TRIES && taken.size() < count; attempt++) {
        // Paint has left the corners of triangle t at 3t, 3t + 1 and 3t + 2. The pointer is read
        // only before the append below, which may move the vertices in memory.
        const Vertex* corners = &mesh.vertices[3 * static_cast<size_t>(Chance({attempt, 0}, triangles) * triangles)];
        const glm::vec3 center = (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
        const glm::vec3 normal = glm::normalize(corners[0].normal + corners[1].normal + corners[2].normal);
        const auto isNear = [&](glm::vec3 other) { return glm::distance(other, center) < gap; };
        if (normal.y < -0.45f || std::ranges::any_of(taken, isNear)) continue;
        taken.push_back(center);
        // A low six-sided cone whose base sits slightly above the surface.
        Mesh dot = Modelling::Lathe({{size, 0.015f}, {0, size * 0.45f}}, 6).Paint(color);
        for (Vertex& vertex : dot.vertices) vertex.normal = UP;
        // The first angle tips the cone from upright, the second turns it towards the normal: (1,
        // 0, 0) gives 90 and 90 degrees.
        mesh.Append(
            dot.Rotate(glm::degrees(glm::vec3(std::acos(normal.y), std::atan2(normal.x, normal.z), 0))).Move(center));
    }
}

}  // namespace

// Names are tried first, and text that isn't one is read as a colour value.
glm::vec3 ReadColor(const Recipe& recipe, const NamedColors& names) {
    const auto named = names.find(recipe.Text());
    return named != names.end() ? named->second : recipe.Color();
}

Mesh BuildShape(const Recipe& part, const NamedColors& names) {
    Shape shape = ReadShape(part);
    // A recipe can make a smooth shape flat, but can't make a flat one smooth.
    shape.isFlat |= part["flat"].Bool(false);
    // Roughening comes before painting so that face normals and the colour gradient follow the
    // moved vertices.
    if (part["rough"]) Roughen(shape.mesh, part["rough"].Float());
    Mesh mesh = Paint(shape, part, names);
    if (part["dots"]) AddDots(mesh, part["dots"], names);
    return mesh;
}

// Each step repeats the result of those before it, so the order matters: a row is made of all the
// copies, and a ring turns the whole row together with its mirror image.
Mesh Arrange(Mesh mesh, const Recipe& part) {
    mesh.Scale(part["size"].Vec3(glm::vec3(1))).Rotate(part["turn"].Vec3({})).Move(part["at"].Vec3({}));
    if (const Recipe copies = part["copies"]) {
        // Empties the mesh, so the listed copies replace the original. Each has a position, then
        // optionally a size and a turn around the y axis.
        const Mesh one = std::exchange(mesh, {});
        for (const Recipe& copy : copies.Items()) {
            const std::vector<float> n = Numbers(copy, 3, 5);
            const float size = n.size() > 3 ? n[3] : 1, yaw = n.size() > 4 ? n[4] : 0;
            mesh.Append(Mesh(one).Scale(glm::vec3(size)).Rotate(UP * yaw).Move({n[0], n[1], n[2]}));
        }
    }
    if (const Recipe row = part["row"]) {
        const std::vector<float> n = Numbers(row, 4, 4);
        Mesh next = mesh;
        // Move changes next itself, so the offsets add up. The original counts as the first: 4
        // appends three more, at one, two and three offsets.
        for (int i = 1; i < static_cast<int>(n[0]); i++) mesh.Append(next.Move({n[1], n[2], n[3]}));
    }
    if (part["mirror"].Bool(false)) mesh.Append(Mesh(mesh).Scale({-1, 1, 1}));
    if (const Recipe ring = part["ring"]) {
        const int count = Count(ring, 2, 2);
        const float arc = part["arc"].Float(0);
        // Without an arc, 4 items stand at 0, 90, 180 and 270 degrees. An arc of 90 has an item at
        // both ends and is centred: -45, -15, 15 and 45. Count requires at least 2, which keeps
        // the divisor above zero.
        const float step = arc > 0 ? arc / static_cast<float>(count - 1) : 360.0f / static_cast<float>(count);
        const Mesh one = std::exchange(mesh, {});
        for (int i = 0; i < count; i++) mesh.Append(Mesh(one).Rotate(UP * (step * static_cast<float>(i) - arc / 2)));
    }
    // Comes last, so that no turn above can tilt these normals again.
    if (part["glow"].Bool(false)) {
        for (Vertex& vertex : mesh.vertices) vertex.normal = UP;
    }
    return mesh;
}

}  // namespace Scenery
