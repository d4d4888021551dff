#include "engine/physics/contact_points.h"

#include <array>

namespace Engine {

namespace {

constexpr int SEARCH_STEPS = 20;
constexpr float GOLDEN = 0.618034f;
/// How much nearer than its ends the middle of an edge must come before the edge counts as touching.
constexpr float EDGE_TOLERANCE = 0.001f;

/// The corners of a shape's core in the world, and the edges between them.
struct Feature {
    std::array<Vector3, 8> corners{};
    int cornerCount = 0;
    std::array<std::pair<int, int>, 12> edges{};
    int edgeCount = 0;

    explicit Feature(const RoundedShape& of) {
        // Corners are numbered by bits, one per axis that has a length; an edge joins two that differ in one bit.
        std::array<int, 3> bitOf{-1, -1, -1};
        int bits = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (of.core[axis] > 0.0f) bitOf[axis] = bits++;
        }
        cornerCount = 1 << bits;
        for (int index = 0; index < cornerCount; ++index) {
            Vector3 local(0.0f);
            for (int axis = 0; axis < 3; ++axis) {
                if (bitOf[axis] >= 0) local[axis] = (index >> bitOf[axis] & 1) != 0 ? of.core[axis] : -of.core[axis];
            }
            corners[index] = of.center + of.rotation * local;
        }
        for (int index = 0; index < cornerCount; ++index) {
            for (int bit = 0; bit < bits; ++bit) {
                if ((index >> bit & 1) == 0) edges[edgeCount++] = {index, index | 1 << bit};
            }
        }
    }
};

/// The contact of a point of `from`'s core with `against`, if it is near enough.
void AddPoint(const Vector3& point, float distance, const Vector3& normal, const RoundedShape& from, bool isFlipped,
              float margin, std::vector<ContactPoint>& contacts) {
    const float separation = distance - from.radius;
    if (separation >= margin) return;
    contacts.push_back({point - normal * (from.radius + separation * 0.5f), isFlipped ? -normal : normal, separation});
}

/// The contacts of the corners of one shape's core, and of the edges whose middle comes nearer than their ends.
void AddFeatures(const RoundedShape& from, const RoundedShape& against, bool isFlipped, bool withEdges, float margin,
                 std::vector<ContactPoint>& contacts) {
    const Feature feature(from);
    std::array<float, 8> distances{};
    for (int i = 0; i < feature.cornerCount; ++i) {
        Vector3 normal;
        distances[i] = against.SignedDistance(feature.corners[i], normal);
        AddPoint(feature.corners[i], distances[i], normal, from, isFlipped, margin, contacts);
    }
    if (!withEdges) return;

    for (int i = 0; i < feature.edgeCount; ++i) {
        const auto [a, b] = feature.edges[i];
        const Vector3 start = feature.corners[a];
        const Vector3 along = feature.corners[b] - start;
        const float nearestEnd = std::min(distances[a], distances[b]);
        // The distance changes no faster than the point moves, and along a straight stretch it is least at an end.
        if (nearestEnd - glm::length(along) * 0.5f - from.radius >= margin) continue;
        Vector3 normal;
        if (against.SignedDistance(start + along * 0.5f, normal) >=
            (distances[a] + distances[b]) * 0.5f - EDGE_TOLERANCE) {
            continue;
        }

        // The distance to a convex shape is convex along a line, so a golden section finds its least.
        float low = 0.0f;
        float high = 1.0f;
        float inner = high - GOLDEN;
        float outer = GOLDEN;
        float innerDistance = against.SignedDistance(start + along * inner, normal);
        float outerDistance = against.SignedDistance(start + along * outer, normal);
        for (int step = 0; step < SEARCH_STEPS; ++step) {
            if (innerDistance <= outerDistance) {
                high = outer;
                outer = inner;
                outerDistance = innerDistance;
                inner = high - (high - low) * GOLDEN;
                innerDistance = against.SignedDistance(start + along * inner, normal);
            } else {
                low = inner;
                inner = outer;
                innerDistance = outerDistance;
                outer = low + (high - low) * GOLDEN;
                outerDistance = against.SignedDistance(start + along * outer, normal);
            }
        }
        const Vector3 point = start + along * ((low + high) * 0.5f);
        const float distance = against.SignedDistance(point, normal);
        if (distance < nearestEnd - EDGE_TOLERANCE)
            AddPoint(point, distance, normal, from, isFlipped, margin, contacts);
    }
}

}  // namespace

RoundedShape RoundedShape::Of(const Convex& convex, float rounding) {
    RoundedShape shape{convex.center, convex.rotation};
    const Vector3 half = glm::max(convex.halfSize, Vector3(0.0f));
    switch (convex.kind) {
        case Convex::Kind::Box:
            shape.radius = std::min({rounding, half.x, half.y, half.z});
            shape.core = half - shape.radius;
            shape.isBox = true;
            break;
        case Convex::Kind::Capsule:
            shape.radius = half.x;
            shape.core = {0.0f, std::max(half.y - half.x, 0.0f), 0.0f};
            break;
        case Convex::Kind::Sphere: shape.radius = half.x; break;
    }
    return shape;
}

float RoundedShape::SignedDistance(const Vector3& point, Vector3& normal) const {
    const Vector3 local = glm::conjugate(rotation) * (point - center);
    const Vector3 away = local - glm::clamp(local, -core, core);
    const float outside = glm::length(away);
    if (outside > 0.0f) {
        normal = rotation * (away / outside);
        return outside - radius;
    }
    // Inside the core: out through the nearest face.
    int axis = 0;
    float depth = core.x - std::abs(local.x);
    for (int other = 1; other < 3; ++other) {
        const float otherDepth = core[other] - std::abs(local[other]);
        if (otherDepth < depth) {
            axis = other;
            depth = otherDepth;
        }
    }
    Vector3 out(0.0f);
    out[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
    normal = rotation * out;
    return -depth - radius;
}

void FindContacts(const RoundedShape& first, const RoundedShape& second, float margin,
                  std::vector<ContactPoint>& contacts) {
    // The features of a sphere or capsule against the other's exact distance find every contact; only two boxes
    // need each other's corners and one's edges.
    if (!first.isBox) {
        AddFeatures(first, second, false, true, margin, contacts);
    } else if (!second.isBox) {
        AddFeatures(second, first, true, true, margin, contacts);
    } else {
        AddFeatures(first, second, false, true, margin, contacts);
        AddFeatures(second, first, true, false, margin, contacts);
    }
}

}  // namespace Engine
