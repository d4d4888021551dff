/*
 * Builds primitive meshes in two ways: rows of vertices joined by Grid, and separate flat faces.
 * Lathe and Tube lay out rings as rows for Grid to connect and smooth, while Ellipsoid and
 * Cylinder hand profiles to Lathe. Box adds flat faces that share no vertices, so its edges stay
 * sharp. The order of rows and columns decides which way a surface faces, and a ring repeats its
 * first vertex at the end because Grid does not wrap around.
 */
#include "modelling/shapes.h"

#include <glm/gtc/constants.hpp>

namespace Modelling {
namespace {

/// The last step lands exactly on the first, so that seams weld.
float TurnAngle(int step, int steps) {
    return glm::two_pi<float>() * static_cast<float>(step % steps) / static_cast<float>(steps);
}

/// Adds a flat convex face, wound to look away from the origin.
void AddOutwardFace(Mesh& mesh, const std::vector<glm::vec3>& corners) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    // The sign tells whether the corners were listed facing outward, so callers may list them in
    // either direction. The origin must lie behind the face.
    const bool isOutward = glm::dot(normal, corners[0]) > 0;
    for (glm::vec3 corner : corners) mesh.AddVertex({.position = corner, .normal = isOutward ? normal : -normal});
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3, or 0, 2, 1 and 0, 3, 2
    // when reversed.
    for (uint32_t i = 1; i + 1 < corners.size(); i++) {
        mesh.AddTriangle(first, first + (isOutward ? i : i + 1), first + (isOutward ? i + 1 : i));
    }
}

}  // namespace

Mesh Grid(const std::vector<std::vector<Vertex>>& rows) {
    Mesh mesh;
    for (const auto& row : rows) mesh.vertices.insert(mesh.vertices.end(), row.begin(), row.end());
    // Needs at least one row. The index arithmetic below takes this width for the other rows too.
    const auto width = static_cast<uint32_t>(rows.front().size());
    for (uint32_t row = 0; row + 1 < rows.size(); row++) {
        for (uint32_t column = 0; column + 1 < width; column++) {
            // With rows of 9 vertices, row 1 and column 2 give 11, and the vertex above it in the
            // next row is 20.
            const uint32_t corner = row * width + column;
            // The diagonal changes over half way, so that a symmetric body gets symmetric triangles.
            if (column < width / 2) {
                mesh.AddQuad(corner, corner + width, corner + width + 1, corner + 1);
            } else {
                // The same quad started one corner later, which moves AddQuad's split to the other
                // diagonal.
                mesh.AddQuad(corner + 1, corner, corner + width, corner + width + 1);
            }
        }
    }
    // Smoothing goes by position, so the repeated vertices at the end of a ring get the same
    // normals as the first ones and no seam shows.
    return mesh.Smooth();
}

Mesh Lathe(const std::vector<glm::vec2>& profile, int sides) {
    std::vector<std::vector<Vertex>> rows;
    for (glm::vec2 point : profile) {
        std::vector<Vertex>& row = rows.emplace_back();
        for (int side = 0; side <= sides; side++) {
            const float angle = TurnAngle(side, sides);
            // Angle 0 lies on +z and grows towards -x. With a rising profile this makes Grid's
            // faces look outward; without the minus they would look inward.
            row.push_back({.position = {-point.x * std::sin(angle), point.y, point.x * std::cos(angle)}});
        }
    }
    return Grid(rows);
}

Mesh Ellipsoid(glm::vec3 radii, int sides, int rings) {
    std::vector<glm::vec2> profile;
    for (int ring = 0; ring <= rings; ring++) {
        const float angle = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        // The sine of a rounded pi is not exactly 0, so the top pole is set by hand. With 5 rings,
        // ring 1 is at 36 degrees: radius 0.59, height -0.81.
        profile.emplace_back(ring == rings ? 0.0f : std::sin(angle), -std::cos(angle));
    }
    return Lathe(profile, sides).Scale(radii);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides) {
    Mesh mesh = Lathe({{bottomRadius, 0}, {topRadius, height}}, sides);
    // Caps are lathed separately, so smoothing does not blend them with the wall and the rim stays
    // sharp. The bottom profile runs outward to face down, the top one inward to face up.
    if (bottomRadius > 0) mesh.Append(Lathe({{0, 0}, {bottomRadius, 0}}, sides));
    if (topRadius > 0) mesh.Append(Lathe({{topRadius, height}, {0, height}}, sides));
    return mesh;
}

Mesh Box(glm::vec3 size, float bevel) {
    const glm::vec3 half = size * 0.5f;
    // The corner with the given signs, as it lies on the face across `axis`.
    const auto corner = [&](int axis, glm::vec3 signs) {
        // With size 2 and bevel 0.25, the corner (1, 1, 1) is (1, 0.75, 0.75) on the x face and
        // (0.75, 1, 0.75) on the y face. The bevel must stay below half the shortest side, or the
        // face turns inside out.
        glm::vec3 point = half - bevel;
        point[axis] = half[axis];
        return point * signs;
    };
    Mesh mesh;
    for (int a = 0; a < 3; a++) {
        const int b = (a + 1) % 3;
        // Places signs given relative to axis a: for a = 2 they go to z, x and y.
        const auto signs = [&](float onA, float onB, float onC) {
            glm::vec3 result;
            result[a] = onA;
            result[b] = onB;
            result[(a + 2) % 3] = onC;
            return result;
        };
        for (float s : {-1.0f, 1.0f}) {
            AddOutwardFace(mesh, {corner(a, signs(s, -1, -1)), corner(a, signs(s, 1, -1)), corner(a, signs(s, 1, 1)),
                                  corner(a, signs(s, -1, 1))});
            if (bevel <= 0) continue;
            for (float t : {-1.0f, 1.0f}) {
                // The strip between faces a and b along one edge. The axis pairs xy, yz and zx
                // with four sign choices each cover the 12 edges once.
                AddOutwardFace(mesh, {corner(a, signs(s, t, -1)), corner(a, signs(s, t, 1)), corner(b, signs(s, t, 1)),
                                      corner(b, signs(s, t, -1))});
                // A corner triangle touches all three axes, so adding it in the first round alone
                // gives 8 and not 24.
                if (a != 0) continue;
                for (float u : {-1.0f, 1.0f}) {
                    AddOutwardFace(mesh, {corner(0, {s, t, u}), corner(1, {s, t, u}), corner(2, {s, t, u})});
                }
            }
        }
    }
    return mesh;
}

Mesh Tube(const std::vector<TubePoint>& points, int sides) {
    std::vector<std::vector<Vertex>> rows;
    glm::vec3 across{0};
    for (size_t i = 0; i < points.size(); i++) {
        // Runs from the previous point to the next, or from the point itself at an end. There must
        // be at least two points, and the two used here must differ, since a zero vector cannot be
        // normalized.
        const glm::vec3 along =
            glm::normalize(points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position);
        // Carrying the last ring's direction forward keeps the tube from twisting.
        if (i == 0) across = std::abs(along.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // Removing the part that runs along the hose keeps the ring square to it as the path
        // bends.
        across = glm::normalize(across - along * glm::dot(across, along));
        // This order of the factors makes the columns run so that Grid's faces look outward. Both
        // are perpendicular unit vectors, so the result needs no normalizing.
        const glm::vec3 third = glm::cross(across, along);
        std::vector<Vertex>& row = rows.emplace_back();
        for (int side = 0; side <= sides; side++) {
            const float angle = TurnAngle(side, sides);
            const glm::vec3 outward = across * std::cos(angle) + third * std::sin(angle);
            row.push_back({.position = points[i].position + outward * points[i].radius});
        }
    }
    return Grid(rows);
}

}  // namespace Modelling
