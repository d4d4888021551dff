/*
 * Turns a zone's recipe into a ZonePlan, reporting bad input through the recipe entry that holds
 * it. Small readers each handle one kind of entry; the ZonePlan constructor calls them and then
 * checks the whole. A stroke is flattened into short straight pieces once, when it is read, so
 * that Distance need only walk those pieces. Props are kept as pointers into the PropLibrary,
 * which must therefore outlive the plan.
 */
#include "scenery/zone_plan.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "scenery/field.h"

namespace Scenery {
namespace {

constexpr int STROKE_STEPS = 3;
constexpr float FACING_CAMERA = 180;

std::vector<Stroke> ReadStrokes(const Recipe& recipe) {
    std::vector<Stroke> strokes;
    for (const Recipe& item : recipe.Items()) strokes.emplace_back(item);
    return strokes;
}

Pattern ReadPattern(const Recipe& recipe) {
    // None has no word of its own among the choices, so leaving the key out is how a zone asks for
    // it.
    if (!recipe) return Pattern::None;
    using enum Pattern;
    return recipe.Choice<Pattern>(
        {{"cracks", Cracks}, {"cobbles", Cobbles}, {"ripples", Ripples}, {"stripes", Stripes}, {"tiles", Tiles}});
}

Palette ReadPalette(const Recipe& recipe) {
    const auto color = [&](const char* key) { return recipe[key].Color(); };
    // Among the colours only the kerb is given a fallback, the path's at 0.92: a path channel of
    // 0.5 gives 0.46.
    return {.ground = color("ground"),
            .light = color("light"),
            .dark = color("dark"),
            .fleck = color("fleck"),
            .wild = color("wild"),
            .path = color("path"),
            .kerb = recipe["kerb"].Color(color("path") * 0.92f),
            .shore = color("shore"),
            .cliffFoot = color("cliffFoot"),
            .cliff = color("cliff"),
            .shallows = color("shallows"),
            .deep = color("deep"),
            .shade = color("shade"),
            .groundPattern = ReadPattern(recipe["groundPattern"]),
            .pathPattern = ReadPattern(recipe["pathPattern"])};
}

Spot ReadSpot(const std::string& name, const Recipe& recipe) {
    using enum Spot::Look;
    const std::vector<Recipe> items = recipe.Items();
    // The indexing below relies on this check: items[2] is read in both forms, items[3] only when
    // there are four.
    if (items.size() != 3 && items.size() != 4) recipe.Fail("a spot is [x, y, radius] or [x, y, radius, look]");
    const Spot::Look look =
        items.size() == 4
            ? items[3].Choice<Spot::Look>({{"bare", Bare}, {"paved", Paved}, {"arena", Arena}, {"lava", Lava}})
            : Plain;
    return {name, {items[0].Float(), items[1].Float()}, items[2].Float(), look, recipe};
}

void ReadPlacements(const Recipe& recipe, const PropLibrary& library, std::vector<Placement>& placements) {
    for (const Recipe& place : recipe["at"].Items()) {
        const std::vector<Recipe> items = place.Items();
        if (items.size() != 2 && items.size() != 3) place.Fail("a place is [x, y] or [x, y, turn]");
        // Each place becomes its own placement, while prop, size, solid and bridge come from the
        // shared entry. A turn is added to 180 degrees, so 90 gives a yaw of 270.
        placements.push_back({.prop = &library.Find(recipe["prop"]),
                              .position = {items[0].Float(), items[1].Float()},
                              .yaw = FACING_CAMERA + (items.size() == 3 ? items[2].Float() : 0),
                              .size = recipe["size"].Float(1),
                              .solidRadius = recipe["solid"].Float(0),
                              .isBridge = recipe["bridge"].Bool(false)});
    }
}

Scatter ReadScatter(const Recipe& recipe, const PropLibrary& library) {
    using enum Scatter::Place;
    Scatter scatter{.props = {},
                    .place = recipe["on"].Choice<Scatter::Place>({{"floor", Floor},
                                                                  {"verge", Verge},
                                                                  {"path", Path},
                                                                  {"edge", Edge},
                                                                  {"wild", Wild},
                                                                  {"shore", Shore},
                                                                  {"water", Water}}),
                    .spacing = recipe["spacing"].Float(),
                    .cover = recipe["cover"].Float(1),
                    .sizes = recipe["size"].Vec2({0.85f, 1.2f})};
    for (const Recipe& name : recipe["props"].Items()) scatter.props.push_back(&library.Find(name));
    if (scatter.props.empty()) recipe.Fail("a scatter rule needs props");
    if (scatter.spacing < 1) recipe["spacing"].Fail("spacing must be at least 1");
    return scatter;
}

}  // namespace

Stroke::Stroke(const Recipe& recipe) {
    std::vector<glm::vec3> knots;
    for (const Recipe& item : recipe.Items()) {
        if (!item.IsList()) item.Fail("a stroke is a list of [x, y, radius]");
        knots.push_back(item.Vec3());
    }
    // Without a knot, `last` would be -1 and the clamp below would have its bounds the wrong way
    // round.
    if (knots.empty()) recipe.Fail("a stroke needs a point");
    const int last = static_cast<int>(knots.size()) - 1;
    // A Catmull-Rom span needs a knot beyond each of its ends. Repeating the outermost knots
    // supplies them, and the curve still starts and ends on its own end knots.
    const auto knot = [&](int i) { return knots[std::clamp(i, 0, last)]; };
    // Three knots give steps 0 to 6, and step 6 has i = 2 and t = 0, the final knot itself. A
    // single knot still takes two steps, both landing on it, because Distance measures between
    // neighbouring points and would find no piece in a list of one.
    for (int step = 0; step <= std::max(last * STROKE_STEPS, 1); step++) {
        const int i = step / STROKE_STEPS;
        const float t = static_cast<float>(step % STROKE_STEPS) / STROKE_STEPS;
        _points.push_back(glm::catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), t));
    }
}

float Stroke::Distance(glm::vec2 point) const {
    float least = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < _points.size(); i++) {
        const glm::vec3 a = _points[i], b = _points[i + 1];
        // Mixing all three coordinates also gives the radius at that place. With a radius of 3, a
        // point 5 from the centre line is at 2 and a point 1 from it is at -2. The least over the
        // pieces joins them into one shape.
        const glm::vec3 nearest = glm::mix(a, b, NearestShare(point, a, b));
        least = std::min(least, glm::distance(point, glm::vec2(nearest)) - nearest.z);
    }
    return least;
}

ZonePlan::ZonePlan(const Recipe& recipe, const PropLibrary& library)
    : source(recipe),
      id(recipe["id"].Int()),
      palette(ReadPalette(recipe["palette"])),
      cliffShare(recipe["cliffs"].Float()),
      ground(ReadStrokes(recipe["ground"])),
      islands(ReadStrokes(recipe["islands"])),
      water(ReadStrokes(recipe["water"])),
      lava(ReadStrokes(recipe["lava"])),
      paths(ReadStrokes(recipe["paths"])) {
    for (const Recipe& gate : recipe["gates"].Items()) gates.push_back({gate["at"].Vec2(), gate["heading"].Float()});
    for (const auto& [name, spot] : recipe["spots"].Entries()) spots.push_back(ReadSpot(name, spot));
    for (const auto& [name, route] : recipe["routes"].Entries()) {
        routes.push_back({name, {}, route});
        for (const Recipe& point : route.Items()) routes.back().points.push_back(point.Vec2());
    }
    for (const Recipe& item : recipe["props"].Items()) ReadPlacements(item, library, props);
    for (const Recipe& item : recipe["scatter"].Items()) scatters.push_back(ReadScatter(item, library));
    if (ground.empty() || spots.empty()) recipe.Fail("a zone needs ground and at least one spot");
    // Has to stay after the last lookup, since a key that is read later would still count as
    // unread here.
    recipe.RejectUnreadKeys();
}

// Sine comes first because headings run clockwise from up: 0 gives (0, 1) and 90 gives (1, 0).
glm::vec2 Direction(float heading) {
    return {std::sin(glm::radians(heading)), std::cos(glm::radians(heading))};
}

}  // namespace Scenery
