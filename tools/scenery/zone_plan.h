#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenery/prop_library.h"

/// Positions on the map are (right, up) as the camera sees them.
namespace Scenery {

/// How far the map is turned in the world, in degrees: the yaw of the camera.
constexpr float MAP_YAW = 45;

/// How much brighter than the rest of its top the rim of a cliff is.
constexpr float RIM_LIGHT = 1.18f;

/// A smooth line of changing width through (x, y, radius) points. One point makes a disc.
class Stroke {
public:
    explicit Stroke(const Recipe& recipe);

    const std::vector<glm::vec3>& Points() const { return _points; }
    /// From the stroke's edge; negative inside.
    float Distance(glm::vec2 point) const;

private:
    std::vector<glm::vec3> _points;
};

enum class Pattern { None, Cracks, Cobbles, Ripples, Stripes, Tiles };

/// A zone's colours and ground patterns.
struct Palette {
    glm::vec3 ground, light, dark;  ///< The floor and its two kinds of patch.
    glm::vec3 fleck;
    glm::vec3 wild;  ///< Whatever cannot be walked on, cliff tops too.
    glm::vec3 path, kerb;
    glm::vec3 shore;
    glm::vec3 cliffFoot, cliff;
    glm::vec3 shallows, deep;
    glm::vec3 shade;  ///< Multiplies the ground in shadow.
    Pattern groundPattern, pathPattern;
};

/// A way into a zone from an earlier one, shut while the zone is locked.
struct Gate {
    glm::vec2 position;
    float heading;  ///< Into the zone, in degrees clockwise from up.
};

/// A place kept clear for something that the game puts there.
struct Spot {
    enum class Look { Plain, Bare, Paved, Arena, Lava };

    std::string name;
    glm::vec2 position;
    float radius;
    Look look;
    Recipe source;
};

/// A line along which enemies can patrol.
struct Route {
    std::string name;
    std::vector<glm::vec2> points;
    Recipe source;
};

/// One prop on the map.
struct Placement {
    const Prop* prop;
    glm::vec2 position;
    float yaw = 0;
    float size = 1;
    float solidRadius = 0;  ///< Nothing walks within this of its middle.
    bool isBridge = false;  ///< Can be walked on along its z, whatever is below.
    float tint = 1;
};

/// A rule that strews props over one kind of ground.
struct Scatter {
    enum class Place { Floor, Verge, Path, Edge, Wild, Shore, Water };

    std::vector<const Prop*> props;
    Place place;
    float spacing;
    float cover;  ///< The share of the ground that has any; less than 1 makes clumps.
    glm::vec2 sizes;
};

/// One zone's recipe.
struct ZonePlan {
    ZonePlan(const Recipe& recipe, const PropLibrary& library);

    Recipe source;
    int id;
    Palette palette;
    float cliffShare;  ///< How much of the zone's edge is cliff, 0 to 1; props line the rest.
    std::vector<Stroke> ground, islands, water, lava, paths;
    std::vector<Gate> gates;  ///< The first has the door.
    std::vector<Spot> spots;
    std::vector<Route> routes;
    std::vector<Placement> props;
    std::vector<Scatter> scatters;
};

/// The unit vector for a heading in degrees clockwise from up.
glm::vec2 Direction(float heading);

}  // namespace Scenery
