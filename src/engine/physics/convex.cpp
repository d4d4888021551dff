#include "engine/physics/convex.h"

#include <array>

namespace Engine {

// These are worked out here rather than by a physics library, so that they are the same to the last bit on every
// processor: a library built by others may fuse multiplications and additions on one processor and not on another.
namespace {

constexpr float CONTACT_TOLERANCE = 0.0005f;
constexpr int MAX_RAY_ADVANCES = 24;
constexpr float PARALLEL = 1e-6f;

/// The empty space between a point and a shape.
struct Gap {
    float width = 0.0f;    ///< 0 or less when the point is inside.
    Vector3 normal{0.0f};  ///< From the shape towards the point.
};

float RadiusOf(const Convex& convex) {
    return convex.kind == Convex::Kind::Box ? 0.0f : convex.halfSize.x;
}

/// The half-size of what the radius is wrapped around, in the shape's own axes: a box, a capsule's axis along y, or a
/// sphere's centre.
Vector3 CoreOf(const Convex& convex) {
    switch (convex.kind) {
        case Convex::Kind::Box: return convex.halfSize;
        case Convex::Kind::Capsule: return {0.0f, std::max(convex.halfSize.y - convex.halfSize.x, 0.0f), 0.0f};
        case Convex::Kind::Sphere: break;
    }
    return Vector3(0.0f);
}

Vector3 ToLocal(const Convex& convex, const Vector3& point) {
    return glm::conjugate(convex.rotation) * (point - convex.center);
}

Gap Measure(const Vector3& point, const Convex& convex) {
    const Vector3 local = ToLocal(convex, point);
    const Vector3 core = CoreOf(convex);
    const Vector3 away = local - glm::clamp(local, -core, core);
    const float distance = glm::length(away);
    if (distance == 0.0f) return {-RadiusOf(convex), Vector3(0.0f)};
    return {distance - RadiusOf(convex), convex.rotation * (away / distance)};
}

/// The part of a box that lies near a point. Single precision cannot measure against all of a huge one.
Convex CropAround(const Convex& convex, const Vector3& point, float radius) {
    if (convex.kind != Convex::Kind::Box) return convex;
    const Vector3 local = ToLocal(convex, point);
    const Vector3 low = glm::clamp(local - radius, -convex.halfSize, convex.halfSize);
    const Vector3 high = glm::clamp(local + radius, -convex.halfSize, convex.halfSize);
    return {convex.kind, convex.center + convex.rotation * ((low + high) * 0.5f), convex.rotation, (high - low) * 0.5f};
}

/// The distance from a point to a box, or to the axis of a capsule, or to the centre of a sphere.
float DistanceToCore(const Convex& convex, const Vector3& point) {
    const Vector3 local = ToLocal(convex, point);
    const Vector3 core = CoreOf(convex);
    return glm::distance(local, glm::clamp(local, -core, core));
}

struct Segment {
    Vector3 from;
    Vector3 to;
};

/// The axis of a capsule, in the world or in the axes of `frame`.
Segment AxisOf(const Convex& capsule, const Convex* frame = nullptr) {
    const Vector3 half = capsule.rotation * CoreOf(capsule);
    Segment axis{capsule.center - half, capsule.center + half};
    if (frame) axis = {ToLocal(*frame, axis.from), ToLocal(*frame, axis.to)};
    return axis;
}

/// The shortest distance between two segments.
float Distance(const Segment& first, const Segment& second) {
    const Vector3 d1 = first.to - first.from;
    const Vector3 d2 = second.to - second.from;
    const Vector3 r = first.from - second.from;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= PARALLEL && e <= PARALLEL) return glm::length(r);
    if (a <= PARALLEL) {
        t = Math::Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= PARALLEL) {
            s = Math::Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > PARALLEL * a * e ? Math::Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Math::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Math::Clamp01((b - c) / a);
            }
        }
    }
    return glm::distance(first.from + d1 * s, second.from + d2 * t);
}

/// The shortest distance between a segment and an axis-aligned box about the origin.
float Distance(const Segment& segment, const Vector3& half) {
    // Through the box, by the slabs between its faces.
    const Vector3 along = segment.to - segment.from;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
        const float start = segment.from[axis];
        if (std::abs(along[axis]) <= PARALLEL) {
            if (start < -half[axis] || start > half[axis]) leave = -1.0f;
            continue;
        }
        float near = (-half[axis] - start) / along[axis];
        float far = (half[axis] - start) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    if (enter <= leave) return 0.0f;

    // Outside it, the nearest points are an end of the segment and the box, or the segment and an edge of the box.
    const auto toBox = [&](const Vector3& point) { return glm::distance(point, glm::clamp(point, -half, half)); };
    float nearest = std::min(toBox(segment.from), toBox(segment.to));
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                Vector3 from;
                from[axis] = -half[axis];
                from[u] = su * half[u];
                from[v] = sv * half[v];
                Vector3 to = from;
                to[axis] = half[axis];
                nearest = std::min(nearest, Distance(segment, Segment{from, to}));
            }
        }
    }
    return nearest;
}

/// Whether two boxes share a point, by the axes that could separate them.
bool BoxesOverlap(const Convex& first, const Convex& second) {
    const glm::mat3 a = glm::mat3_cast(first.rotation);
    const glm::mat3 b = glm::mat3_cast(second.rotation);
    const Vector3 offset = second.center - first.center;
    std::array<Vector3, 15> axes;
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = a[i];
    for (int i = 0; i < 3; ++i) axes[count++] = b[i];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 axis = glm::cross(a[i], b[j]);
            // Parallel edges are already covered by the faces' axes.
            if (Math::SqrLength(axis) > PARALLEL) axes[count++] = axis;
        }
    }
    const auto reach = [](const glm::mat3& frame, const Vector3& half, const Vector3& axis) {
        return std::abs(glm::dot(frame[0], axis)) * half.x + std::abs(glm::dot(frame[1], axis)) * half.y +
               std::abs(glm::dot(frame[2], axis)) * half.z;
    };
    for (int i = 0; i < count; ++i) {
        const Vector3& axis = axes[i];
        if (std::abs(glm::dot(offset, axis)) > reach(a, first.halfSize, axis) + reach(b, second.halfSize, axis)) {
            return false;
        }
    }
    return true;
}

/// Whether two shapes that are boxes or capsules share a point.
bool SolidsOverlap(const Convex& first, const Convex& second) {
    using enum Convex::Kind;
    if (first.kind == Box && second.kind == Box) return BoxesOverlap(first, second);
    if (first.kind == Box) return SolidsOverlap(second, first);
    if (second.kind == Box) return Distance(AxisOf(first, &second), second.halfSize) <= RadiusOf(first);
    return Distance(AxisOf(first), AxisOf(second)) <= RadiusOf(first) + RadiusOf(second);
}

}  // namespace

Convex Convex::Sphere(const Vector3& center, float radius) {
    return {.kind = Kind::Sphere, .center = center, .halfSize = Vector3(radius)};
}

Vector3 Convex::Reach() const {
    if (kind == Kind::Sphere) return halfSize;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    if (kind == Kind::Capsule) return glm::abs(axes[1]) * (halfSize.y - halfSize.x) + halfSize.x;
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

Vector3 Convex::Farthest(const Vector3& direction) const {
    const Vector3 local = glm::conjugate(rotation) * direction;
    const Vector3 core = CoreOf(*this);
    const Vector3 corner(local.x >= 0.0f ? core.x : -core.x, local.y >= 0.0f ? core.y : -core.y,
                         local.z >= 0.0f ? core.z : -core.z);
    return center + rotation * corner + direction * RadiusOf(*this);
}

bool Convex::Overlaps(const Convex& other) const {
    if (kind == Kind::Sphere) return DistanceToCore(other, center) <= halfSize.x + RadiusOf(other);
    if (other.kind == Kind::Sphere) return other.Overlaps(*this);

    const float radius = glm::length(halfSize);
    const float otherRadius = glm::length(other.halfSize);
    if (radius > otherRadius) return other.Overlaps(*this);
    // Most pairs are settled by where the centre of the smaller one is.
    const float centerGap = DistanceToCore(other, center) - RadiusOf(other);
    if (centerGap <= 0.0f || centerGap > radius) return centerGap <= 0.0f;
    return SolidsOverlap(*this, CropAround(other, center, radius + 1.0f));
}

std::optional<SurfacePoint> Convex::Raycast(const Vector3& origin, const Vector3& direction, float length) const {
    // The plane at the nearest point never cuts a convex shape, so the ray can always advance that far.
    SurfacePoint reached;
    for (int advance = 0; advance < MAX_RAY_ADVANCES; ++advance) {
        const Vector3 tip = origin + direction * reached.distance;
        const Gap gap = Measure(tip, CropAround(*this, tip, 1.0f));
        if (gap.width <= CONTACT_TOLERANCE) return advance == 0 ? std::nullopt : std::optional(reached);
        const float approach = -glm::dot(direction, gap.normal);
        if (approach <= 0.0f) break;
        reached = {reached.distance + gap.width / approach, gap.normal};
        if (reached.distance > length) break;
    }
    return std::nullopt;
}

}  // namespace Engine
