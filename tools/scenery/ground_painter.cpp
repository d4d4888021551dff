/*
 * Computes the colour of the ground at a point from the terrain's distance fields, the zone's
 * palette and the shadows of the props. The constructor stamps the placed props into two masks,
 * one for cast shadows and one for the darkening close under things. ColorAt then layers the
 * zone's colours, darkens them by ShadeAt and adds the glow of lava. Nearly all shapes are
 * distances that Inside turns into weights for mixing, so the order of the layers decides which
 * one shows.
 */
#include "scenery/ground_painter.h"

#include <glm/gtc/constants.hpp>

#include "scenery/dressing.h"
#include "scenery/noise.h"

namespace Scenery {
namespace {

using Modelling::Rgb;

/// Where the shadow of a point one unit up falls.
constexpr glm::vec2 SHADOW_PER_HEIGHT{0.52f, 0.3f};
// Triangles that lie wholly above this height over the ground add nothing to the contact mask.
constexpr float CONTACT_HEIGHT = 1.2f;
constexpr float EDGE_SOFTNESS = 0.09f;

/// 1 inside and 0 outside, with an edge about one texel wide.
float Inside(float distance, float softness = EDGE_SOFTNESS) {
    // Gives a half on the line itself: with a softness of 0.09, the weight falls from 1 at -0.09
    // to 0 at 0.09. The softness must be above 0.
    return 1 - glm::smoothstep(-softness, softness, distance);
}

struct Stone {
    float toJoint;
    float tone;  ///< From -1 to 1, the same all over one stone.
};

/// The crazy paving with stones about `size` across.
Stone StoneAt(glm::vec2 point, float size) {
    // Each cell has one random point, and a stone is the area nearest to its point. Looking at the
    // cell and its eight neighbours finds the two nearest points.
    const glm::vec2 scaled = point / size;
    const glm::ivec2 home(glm::floor(scaled));
    float nearest = 9, second = 9, tone = 0;
    for (int i = 0; i < 9; i++) {
        const glm::ivec2 cell = home + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const float distance = glm::distance(scaled, PointIn(cell, 21, 0.15f));
        // Must come before `nearest` changes, since a closer point pushes the old nearest into
        // second place: with 0.5 and 0.8, a distance of 0.3 leaves 0.3 and 0.5.
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) {
            nearest = distance;
            tone = Chance(cell, 22) * 2 - 1;
        }
    }
    // Half the difference is 0 on the joint, where both points are equally near. Times `size`, it
    // is in map units again.
    return {(second - nearest) * size / 2, tone};
}

/// How much brighter or darker a pattern makes the ground.
float Brightness(Pattern pattern, glm::vec2 point) {
    // Turned by 45 degrees; the factor keeps lengths as they are.
    const glm::vec2 diagonal = glm::vec2(point.x + point.y, point.y - point.x) * 0.7071f;
    switch (pattern) {
        case Pattern::None: return 1;
        case Pattern::Cracks: {
            const float strength = glm::smoothstep(-0.25f, 0.2f, Noise(point, 11, 23));
            const Stone stone = StoneAt(point, 2.6f);
            return 1 + strength * (0.025f * stone.tone - 0.17f * Inside(stone.toJoint - 0.07f));
        }
        case Pattern::Cobbles: {
            const Stone stone = StoneAt(point, 1.5f);
            return 1 + 0.04f * stone.tone - 0.15f * Inside(stone.toJoint - 0.07f);
        }
        case Pattern::Ripples: {
            const float wave = std::sin(3.2f * (point.y + 0.25f * point.x + 1.1f * Noise(point, 4.5f, 24)));
            return 1 - 0.055f * glm::smoothstep(0.45f, 0.8f, wave) * glm::smoothstep(-0.3f, 0.2f, Noise(point, 8, 25));
        }
        // The stripes are 2.5 wide in a period of 5, and the brightness alternates between 0.97
        // and 1.03.
        case Pattern::Stripes: return 0.97f + 0.06f * Inside(std::abs(glm::mod(diagonal.x, 5.0f) - 2.5f) - 1.25f);
        case Pattern::Tiles: {
            constexpr float SIZE = 2.6f;
            const glm::vec2 fromMiddle = glm::abs(glm::mod(diagonal, SIZE) - SIZE / 2);
            const float tone = Chance(glm::ivec2(glm::floor(diagonal / SIZE)), 26) - 0.5f;
            return 1 + 0.07f * tone - 0.14f * Inside(SIZE / 2 - std::max(fromMiddle.x, fromMiddle.y) - 0.07f);
        }
    }
    return 1;
}

/// How much of a small oval covers the point, with one in about `share` of the cells of this size.
float Fleck(glm::vec2 point, float size, float share, int seed) {
    // Only the point's own cell is looked at, so an oval has to fit into its cell or it would be
    // cut off. The function uses three seeds from `seed` on, and callers keep theirs at least that
    // far apart.
    const glm::ivec2 cell(glm::floor(point / size));
    if (Chance(cell, seed) > share) return 0;
    const glm::vec2 offset = point - PointIn(cell, seed + 1, 0.25f) * size;
    return Inside(glm::length(offset * glm::vec2(1, 1.2f)) - size * (0.08f + 0.09f * Chance(cell, seed + 2)));
}

/// The distance from a three-toed footprint.
float FootprintDistance(glm::vec2 offset) {
    // Mirroring the point makes one outer toe serve for both sides.
    const glm::vec2 heel(0, -2), mirrored(std::abs(offset.x), offset.y);
    float distance = std::numeric_limits<float>::max();
    for (glm::vec2 toe : {glm::vec2(0, 4), glm::vec2(3.1f, 2.2f)}) {
        const float share = NearestShare(mirrored, heel, toe);
        // Each toe is a stroke that narrows from 1.4 at the heel to 0.3 at its tip, so the tip of
        // the middle toe has a distance of -0.3.
        distance =
            std::min(distance, glm::distance(mirrored, glm::mix(heel, toe, share)) - glm::mix(1.4f, 0.3f, share));
    }
    return distance;
}

/// Lays flagstones in rings over a paved spot; an arena gets a rim of them and an emblem.
glm::vec3 PaintSpot(const Spot& spot, const Palette& palette, glm::vec2 point, glm::vec3 surface) {
    constexpr float RING_WIDTH = 1.3f;
    constexpr float STONE_LENGTH = 1.9f;
    const glm::vec2 offset = point - spot.position;
    const float radius = glm::length(offset), depth = spot.radius - 0.3f - radius;
    if (depth < -0.2f || (spot.look != Spot::Look::Paved && spot.look != Spot::Look::Arena)) return surface;

    const float ring = std::floor(std::max(depth, 0.0f) / RING_WIDTH);
    const float ringRadius = std::max(spot.radius - (ring + 0.5f) * RING_WIDTH, 0.1f);
    // An even count, so the alternating colours of an arena's rim also alternate where the ring
    // closes. A spot of radius 8 has its outer ring at 7.35 and gets 2 * 13 = 26 stones.
    const float count = 2 * std::ceil(ringRadius * glm::pi<float>() / STONE_LENGTH);
    // Each ring is shifted by half a stone against the last, so that the joints don't line up.
    const float along = (std::atan2(offset.x, offset.y) / glm::two_pi<float>() + 0.5f) * count + ring * 0.5f;
    // Wraps round, so that both parts of a stone across the ring's start get the same number and
    // tone.
    const glm::ivec2 stone(glm::mod(along, count), ring);
    const float toJoint = std::min((0.5f - std::abs(glm::fract(depth / RING_WIDTH) - 0.5f)) * RING_WIDTH,
                                   (0.5f - std::abs(glm::fract(along) - 0.5f)) * radius * glm::two_pi<float>() / count);
    glm::vec3 color = glm::mix(palette.path, glm::vec3(1), 0.3f) * (0.94f + 0.09f * Chance(stone, 27));
    float paved = Inside(-depth);
    if (spot.look == Spot::Look::Arena) {
        const glm::vec3 paint = glm::mix(palette.path, Rgb(0xD0402E), 0.6f);
        // The emblem goes onto the surface beneath, and the stones are laid over it afterwards. It
        // is a footprint inside a circle of radius 6.
        surface =
            glm::mix(surface, paint, 0.8f * Inside(std::min(FootprintDistance(offset), std::abs(radius - 6) - 0.2f)));
        if (ring == 0 && stone.x % 2 == 0) color = paint;
        // Leaves only the two outer rings paved.
        paved *= Inside(depth - 2 * RING_WIDTH);
    }
    return glm::mix(surface, color * (1 - 0.2f * Inside(toJoint - 0.07f)), paved);
}

}  // namespace

GroundPainter::GroundPainter(const Terrain& terrain, const std::vector<Placement>& placements)
    : _terrain(terrain), _shadow(terrain.Min(), terrain.Max(), 0.2f), _contact(terrain.Min(), terrain.Max(), 0.33f) {
    for (const Placement& placement : placements) {
        const Mesh mesh = PlacedMesh(placement, terrain);
        const float ground = terrain.HeightAt(placement.position);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            glm::vec2 below[3], cast[3];
            float lowest = CONTACT_HEIGHT;
            for (size_t corner = 0; corner < 3; corner++) {
                const glm::vec3 position = mesh.vertices[mesh.indices[i + corner]].position;
                below[corner] = {position.x, position.z};
                // Slides the corner along the ground by its height: 2 units up move it by 1.04 and
                // 0.6. Corners below the ground stay where they are instead of casting a shadow
                // backwards.
                cast[corner] = below[corner] + SHADOW_PER_HEIGHT * std::max(position.y - ground, 0.0f);
                lowest = std::min(lowest, position.y - ground);
            }
            _shadow.Stamp(cast[0], cast[1], cast[2]);
            if (lowest < CONTACT_HEIGHT) _contact.Stamp(below[0], below[1], below[2]);
        }
    }
    // Blurring waits until everything is stamped, because a stamp sets nodes to a full 1 and would
    // leave hard edges. The second blur makes the contact shade softer still.
    _shadow.Blur(1);
    _contact.Blur(1);
    _contact.Blur(1);
}

glm::vec3 GroundPainter::ColorAt(const ZonePlan& zone, glm::vec2 point) const {
    const glm::vec3 color = ZoneColor(zone, point);
    // ShadeAt can reach 1.4, which carries the mix beyond the shade colour. The clamp at the end
    // keeps the result in range.
    const glm::vec3 shaded = glm::mix(color, color * zone.palette.shade, ShadeAt(point));
    const float toLava = std::min(_terrain.Lava()(point) - 0.5f, _terrain.Spill()(point));
    return glm::clamp(glm::mix(shaded, Rgb(0xF0501E), 0.75f * Inside(toLava, 2.4f)), 0.0f, 1.0f);
}

glm::vec3 GroundPainter::ZoneColor(const ZonePlan& zone, glm::vec2 point) const {
    const Palette& palette = zone.palette;
    const float ragged = Noise(point, 1.3f, 33);
    // Broad noise with finer noise on top. Above 0.3 the ground is light and below -0.42 dark, and
    // later layers reuse the value so that their edges follow the same patches.
    const float patch = Noise(point, 7.5f, 34) + 0.35f * Noise(point, 2.8f, 35) + 0.07f * ragged;
    glm::vec3 color = glm::mix(palette.ground, palette.light, Inside(0.3f - patch, 0.025f));
    color = glm::mix(color, palette.dark, Inside(patch + 0.42f, 0.025f));
    color *= Brightness(palette.groundPattern, point);

    const glm::vec3 wild =
        palette.wild * (1 + 0.06f * Inside(0.15f - patch, 0.025f) + 0.025f * _terrain.HeightAt(point));
    const float liquid = _terrain.Liquid()(point), cliff = _terrain.Cliff()(point);
    // The greater of two distances means both and the lesser means either. Wild ground thus starts
    // 0.4 inside the edge of the land, and only over 4 units from liquid or up a cliff.
    const float toWild = std::max(-0.4f - _terrain.Land()(point), std::min(4 - liquid, -cliff));
    color = glm::mix(color, wild, Inside(toWild + 0.45f * ragged));
    // A bright rim shows where a cliff is when its face is turned from the camera.
    for (const Terrain::Terrace& terrace : Terrain::TERRACES) {
        const float fromRim = cliff - terrace.start - Terrain::Terrace::RUN;
        if (fromRim > -Terrain::Terrace::RUN / 2)
            color *= 1 + (RIM_LIGHT - 1) * Inside(fromRim - 0.45f + 0.25f * ragged);
    }
    color *= 1 - 0.1f * Fleck(point, 1.2f, 0.3f, 40);
    // Flecks gather in light patches. In very dark ones the share falls below 0, and then there
    // are none.
    color = glm::mix(color, palette.fleck, 0.8f * Fleck(point, 1.05f, 0.1f + 0.14f * patch, 44));

    color = glm::mix(color, palette.shore, Inside(liquid - 2.1f + 0.3f * ragged + 0.5f * patch));

    const bool isPaved = palette.pathPattern == Pattern::Tiles || palette.pathPattern == Pattern::Cobbles;
    // Paved paths keep a clean edge, while others get a ragged one.
    const float path = _terrain.Path()(point) + (isPaved ? 0 : 0.22f * ragged + 0.3f * Noise(point, 3.4f, 36));
    // Further out, neither the path nor the dark line along it has any weight. Spots are painted
    // in here too, so they show only where the path field is below 0.6.
    if (path < 0.6f) {
        glm::vec3 surface = palette.path * Brightness(palette.pathPattern, point);
        // The kerb takes the outermost 0.4 of the path.
        surface = glm::mix(surface * (1 - 0.035f * Inside(patch + 0.1f, 0.025f)), palette.kerb, Inside(-0.4f - path));
        if (!isPaved) surface *= 1 - 0.12f * Fleck(point, 1.3f, 0.3f, 48) + 0.07f * Fleck(point, 1.7f, 0.3f, 52);
        for (const Spot& spot : zone.spots) surface = PaintSpot(spot, palette, point, surface);
        color = glm::mix(color * (1 - 0.07f * Inside(path - 0.3f)), surface, Inside(path));
    }
    return color * (1 + 0.025f * Noise(point, 15, 37));
}

float GroundPainter::ShadeAt(glm::vec2 point) const {
    float shadow = _shadow(point), contact = _contact(point);
    const float cliff = _terrain.Cliff()(point);
    for (const Terrain::Terrace& terrace : Terrain::TERRACES) {
        // Ground from halfway up the face can't lie in the shadow of that same cliff.
        if (cliff > terrace.start + Terrain::Terrace::RUN / 2) continue;
        // Looks back towards the sun by the length of the cliff's shadow: a face 4 high is sought
        // 2.08 and 1.2 units away. If the ground there is past the cliff's start, this point is
        // shaded.
        const float towardsSun = _terrain.Cliff()(point - SHADOW_PER_HEIGHT * (terrace.top - terrace.bottom));
        shadow = std::max(shadow, Inside(terrace.start + 0.3f - towardsSun, 0.25f));
        // The greater value is taken, so a prop's shadow and a cliff's don't add up where they
        // overlap.
        contact = std::max(contact, glm::smoothstep(-1.5f, 0.6f, cliff - terrace.start));
    }
    return 0.85f * shadow + 0.55f * contact;
}

}  // namespace Scenery
