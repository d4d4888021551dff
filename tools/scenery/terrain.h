#pragma once

#include <vector>

#include "scenery/field.h"
#include "scenery/zone_plan.h"

namespace Scenery {

/// The shape of the whole island as distance fields, each negative inside the thing that it is named for. The models,
/// the walls and the navigation outlines are all read from these, so they cannot disagree.
class Terrain {
public:
    static constexpr float WATER_LEVEL = -0.6f;
    /// How far from any walkable ground the camera can see.
    static constexpr float SIGHT = 62;

    /// One step of the cliffs: its face begins where `Cliff` is `start` and ends `RUN` further, at `top`.
    struct Terrace {
        static constexpr float RUN = 1;
        float start, bottom, top;
    };
    static constexpr Terrace TERRACES[] = {{0, 0, 2.5f}, {7.5f, 2.5f, 5.5f}};

    /// The zones must be in the order in which they open.
    explicit Terrain(std::vector<ZonePlan> zones);

    const std::vector<ZonePlan>& Zones() const { return _zones; }
    glm::vec2 Min() const { return _min; }
    glm::vec2 Max() const { return _max; }

    /// The ground that the zones' recipes lay out, before water and props take from it.
    const Field& Land() const { return _land; }
    const Field& LandOf(size_t zone) const { return _landOf[zone]; }
    const Field& Walkable() const { return _walkable; }
    /// Water and lava together.
    const Field& Liquid() const { return _liquid; }
    const Field& Lava() const { return _lava; }
    /// Lava that lies on the floor and can be walked into.
    const Field& Spill() const { return _spill; }
    const Field& Path() const { return _path; }
    /// The exception: positive on the cliffs.
    const Field& Cliff() const { return _cliff; }

    /// The index of the zone whose ground is nearest.
    size_t ZoneAt(glm::vec2 point) const;
    /// A palette colour that fades from one zone's into the next over `width`.
    glm::vec3 Blend(glm::vec2 point, glm::vec3 Palette::* color, float width) const;
    float HeightAt(glm::vec2 point) const;

private:
    float LandDistance(const ZonePlan& zone, glm::vec2 point) const;
    float WaterDistance(glm::vec2 point) const;
    float PathDistance(glm::vec2 point) const;
    float SpillDistance(glm::vec2 point) const;
    float CliffDepth(glm::vec2 point) const;
    float WalkableDistance(glm::vec2 point) const;
    float GateDistance(glm::vec2 point) const;
    float StrokeDistance(std::vector<Stroke> ZonePlan::* strokes, glm::vec2 point) const;

    std::vector<ZonePlan> _zones;
    glm::vec2 _min, _max;
    std::vector<Field> _landOf;
    Field _land, _walkable, _liquid, _lava, _spill, _path, _cliff;
};

}  // namespace Scenery
