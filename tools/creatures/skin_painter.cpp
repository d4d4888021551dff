/*
 * Paints a creature's texture atlas region by region from its traits. The plan decides the route:
 * a machine gets one pixel, while the others get swatches and an eye, then either clothes and a
 * face or a hide and a membrane. All regions pass through Fill, which hands a brush coordinates
 * from 0 to 1, lays the recipe's decals on top and smooths the edges. Brushes test their shapes
 * from the topmost down and return the first hit, so the order of their tests is the order of the
 * layers.
 */
#include "creatures/skin_painter.h"

#include <functional>

#include "creatures/figure.h"
#include "creatures/markings.h"

namespace Creatures {
namespace {

using glm::vec2;
using glm::vec3;
using Modelling::Rgb;

constexpr vec3 INK = Rgb(0x221A2B);
constexpr vec3 MOUTH = Rgb(0x9C2238);
constexpr vec3 TONGUE = Rgb(0xF2708A);
constexpr vec3 BLUSH = Rgb(0xFF7F7F);

/// The colour at a point of a region.
using Brush = std::function<vec3(vec2)>;

// Dividing by the radii turns the oval into a unit circle. The rim itself is outside, and a zero
// radius covers nothing because the comparison fails on the infinity or NaN.
bool InOval(vec2 point, vec2 center, vec2 radii) {
    return glm::length((point - center) / radii) < 1;
}

/// One stroke of a recipe's `paint`: a box between two corners, or the oval inside that box.
struct Decal {
    vec2 from;
    vec2 to;
    bool isOval;
    vec3 color;

    // Corners (0.2, 0) and (0.6, 0.5) give an oval about (0.4, 0.25) with radii 0.2 and 0.25. A
    // box includes its border and needs `from` below `to`; an oval accepts its corners in either
    // order.
    bool Covers(vec2 point) const {
        if (isOval) return InOval(point, 0.5f * (from + to), 0.5f * (to - from));
        return point.x >= from.x && point.x <= to.x && point.y >= from.y && point.y <= to.y;
    }
};

class Painter {
public:
    // Pixels that no region covers stay white. The traits are held by reference and must outlive
    // the painter.
    Painter(const Traits& traits, int scale) : _traits(traits), _scale(scale) {
        _texture.width = _texture.height = Atlas::SIZE * scale;
        _texture.pixels.assign(static_cast<size_t>(_texture.width * _texture.height), vec3(1));
    }

    Modelling::Texture Paint() {
        const Plan plan = ReadPlan(_traits);
        // Leaves before any colour or decal is read, so a machine's recipe needs neither.
        if (plan == Plan::Machine) return {1, 1, {vec3(1)}};
        for (size_t i = 0; i < Atlas::SWATCH_NAMES.size(); i++) {
            const vec3 color = _traits["colors"][std::string(Atlas::SWATCH_NAMES[i])]->Color(vec3(1));
            Fill(Atlas::Swatch(i), "", [&](vec2) { return color; });
        }
        PaintEye();
        if (plan == Plan::Human) {
            PaintClothes();
            PaintFace();
        } else {
            PaintHide();
            PaintMembrane();
        }
        return _texture;
    }

private:
    vec3 Color(const std::string& name) const { return _traits["colors"][name]->Color(); }

    // Collects the decals of one region in the order of Keys, furthest ancestor first. `around` is
    // in degrees from 0 to 180 and covers the whole way round by default: 0 to 90 becomes 0 to
    // 0.5.
    std::vector<Decal> ReadDecals(const std::string& regionName) const {
        std::vector<Decal> decals;
        const Traits paint = _traits["paint"];
        for (const std::string& name : paint.Keys()) {
            const Traits decal = paint[name];
            if (decal["on"]->Text() != regionName) continue;
            const vec2 along = decal["along"]->Vec2();
            const vec2 around = decal["around"]->Vec2({0, 180}) / 180.0f;
            decals.push_back({{along.x, around.x},
                              {along.y, around.y},
                              decal["oval"]->Bool(false),
                              ReadColor(_traits, decal["color"])});
        }
        return decals;
    }

    void Fill(const Atlas::Region& region, const std::string& name, const Brush& brush) {
        const std::vector<Decal> decals = ReadDecals(name);
        const auto sample = [&](vec2 pixel) {
            // Goes from pixels to layout units, then to the region inside its margin. Clamping
            // repeats the edge colour across the margin, which keeps neighbouring regions from
            // bleeding in when the texture is filtered. The region must be larger than twice the
            // margin.
            const vec2 inside = pixel / static_cast<float>(_scale) - region.origin - Atlas::MARGIN;
            const vec2 point = glm::clamp(inside / (region.size - 2 * Atlas::MARGIN), 0.0f, 1.0f);
            // Later decals lie over earlier ones, so the search runs backwards and stops at the
            // topmost. That lets a recipe's own new decals cover those of its ancestors.
            for (auto decal = decals.rbegin(); decal != decals.rend(); ++decal) {
                if (decal->Covers(point)) return decal->color;
            }
            return brush(point);
        };
        const glm::ivec2 first = glm::ivec2(region.origin) * _scale;
        const glm::ivec2 end = glm::ivec2(region.origin + region.size) * _scale;
        for (int y = first.y; y < end.y; y++) {
            for (int x = first.x; x < end.x; x++) {
                vec3 sum(0);
                // Four samples per pixel, each in its own row and column of an 8 by 8 grid, so
                // that upright and level edges are smoothed too. An edge that covers two of them
                // gives an even blend.
                for (vec2 offset : {vec2(3, 1), vec2(7, 3), vec2(5, 7), vec2(1, 5)}) {
                    sum += sample(vec2(x, y) + offset / 8.0f);
                }
                _texture.pixels[static_cast<size_t>(y * _texture.width + x)] = sum / 4.0f;
            }
        }
    }

    /// The right eye, with the nose to the left.
    void PaintEye() {
        const Traits eyes = _traits["eyes"];
        const vec3 skin = Color("skin");
        const vec3 iris = Color("eye");
        const vec3 white = _traits["colors"]["sclera"]->Color(vec3(1));
        // An open lid rests at 0.9, above the eye's radius of 0.84, and so cuts nothing off; a
        // `lid` of 0.5 lowers it to 0.45 and 1 to the middle.
        const float lid = 0.9f - 0.9f * eyes["lid"]->Float(0);
        const float frown = eyes["frown"]->Float(0);
        const float pupil = eyes["pupil"]->Float(1);
        Fill(Atlas::EYE, "eye", [&](vec2 uv) {
            // Moves the origin to the middle and turns y upwards: uv (0.5, 0) becomes (0, 1).
            const vec2 point(2 * uv.x - 1, 1 - 2 * uv.y);
            // Negative inside the eye, and growing outwards from the circle or the lid, whichever
            // cuts deeper. A positive frown lowers the lid on the nose's side, where x is
            // negative. Values from 0 to 0.085 form the outline.
            const float outside = std::max(glm::length(point) - 0.84f, 0.7f * (point.y - lid - frown * point.x));
            if (outside > 0.085f) return skin;
            if (outside > 0) return INK;
            const vec2 look = point - vec2(-0.14f, -0.04f);
            // Highlights come before the pupil, the pupil before the iris, and the iris before its
            // dark ring, since each would otherwise be hidden by the larger oval behind it.
            if (InOval(look, {0.17f, 0.17f}, vec2(0.16f)) || InOval(look, {-0.2f, -0.24f}, vec2(0.07f))) return vec3(1);
            if (InOval(look, vec2(0), {0.37f * pupil, 0.42f})) return INK;
            // The iris lightens downwards: its factor is 0.67 at a height of 0.4 and 1.03 at -0.4.
            if (InOval(look, vec2(0), {0.53f, 0.56f})) return iris * (0.85f - 0.45f * look.y);
            return InOval(look, vec2(0), {0.57f, 0.6f}) ? INK : white;
        });
    }

    void PaintHide() {
        const vec3 skin = Color("skin");
        const vec3 belly = Color("belly");
        const vec3 mark = Color("mark");
        const Marking marking = ReadMarking(_traits["marking"]);
        const float repeats = _traits["repeats"]->Float(10);
        // The back is a little deeper in colour than the flanks.
        const auto hide = [&](float v) { return glm::mix(skin * 0.93f, glm::mix(skin, belly, 0.16f), v * 1.5f); };

        Fill(Atlas::BODY, "spine", [&](vec2 uv) {
            // The belly takes the last third, with 22 darker seams along the body. Markings are
            // scaled to reach y = 1 at v = 0.6, so they end here at 1.1, the limit that Bands and
            // Cracks use as well.
            if (uv.y > 0.66f) return glm::fract(uv.x * 22) < 0.14f ? belly * vec3(0.92f, 0.87f, 0.82f) : belly;
            return marking({uv.x * repeats, uv.y / 0.6f}) ? mark : hide(uv.y);
        });

        // The presence of a `beak` colour is what gives the creature a painted beak; the `beak` of
        // its head only says where it starts.
        const bool hasBeak = static_cast<bool>(_traits["colors"]["beak"]);
        const vec3 beak = hasBeak ? Color("beak") : skin;
        const float beakStart = 0.5f * _traits["head"]["beak"]->Float(1.58f);
        Fill(Atlas::HEAD, "head", [&](vec2 uv) {
            if (uv.y > 0.8f && InOval(uv, {0.56f, 1}, {0.37f, 0.23f})) return MOUTH;
            // The beak's edge slants: with the default start of 0.79 it lies at 0.84 for v = 0 and
            // at 0.74 for v = 1. The mouth is tested first, so that the beak does not cover it.
            if (hasBeak && uv.x > beakStart + 0.1f * (0.5f - uv.y)) return beak;
            const float nostril = hasBeak ? beakStart - 0.03f : 0.86f;
            if (InOval(uv, {nostril, 0.17f}, {0.028f, 0.05f})) return glm::mix(skin, INK, 0.75f);
            if (uv.x < 0.66f && marking({uv.x * 5.5f + 0.3f, uv.y / 0.27f})) return mark;
            const float cheek = 1 - glm::smoothstep(0.6f, 1.0f, glm::length((uv - vec2(0.36f, 0.56f)) / 0.11f));
            return glm::mix(hide(uv.y), BLUSH, 0.3f * cheek);
        });
        Fill(Atlas::JAW, "jaw", [&](vec2 uv) {
            // The tongue overlaps the strip of mouth below, so it has to be tested first.
            if (InOval(uv, {0.45f, 0}, {0.33f, 0.17f})) return TONGUE;
            if (uv.y < 0.3f && uv.x < 0.9f) return MOUTH;
            return hasBeak && uv.x > 0.72f ? beak : belly;
        });
        Fill(Atlas::LEG, "leg", [&](vec2 uv) {
            const bool isMarked = uv.x > 0.14f && uv.x < 0.54f && marking({uv.x * 7.5f, uv.y / 0.45f});
            return isMarked ? mark : skin;
        });
        Fill(Atlas::ARM, "arm", [&](vec2) { return skin; });
    }

    void PaintMembrane() {
        const vec3 skin = Color("skin");
        const vec3 accent = Color("accent");
        const vec3 rim = _traits["colors"]["rim"]->Color(glm::mix(accent, vec3(1, 0.95f, 0.7f), 0.6f));
        const vec3 mark = Color("mark");
        const bool hasEyespots = _traits["eyespots"]->Bool(false);
        Fill(Atlas::MEMBRANE, "membrane", [&](vec2 uv) {
            if (uv.y > 0.85f) return rim;
            // Distance to the nearest of the ribs, in rib spacings: 0 at u = 1/6 and 0.5 halfway
            // between two, as at u = 0.25.
            const float fromRib = std::abs(glm::fract(uv.x * 6 + 0.5f) - 0.5f);
            const vec3 web = glm::mix(skin, accent, glm::smoothstep(0.05f, 0.4f, uv.y));
            if (!hasEyespots) return fromRib < 0.11f ? glm::mix(web, mark, 0.75f) : web;
            // Eyespots sit midway between ribs, where 0.5 - fromRib is 0, and replace the drawn
            // ribs. The inner part has the mark's colour and the ring around it the rim's.
            const float spot = glm::length(vec2((0.5f - fromRib) / 0.3f, (uv.y - 0.68f) / 0.11f));
            return spot < 0.55f ? mark : spot < 1 ? rim : web;
        });
    }

    void PaintClothes() {
        const vec3 skin = Color("skin");
        const vec3 top = Color("top");
        const vec3 bottom = Color("bottom");
        const Traits clothes = _traits["clothes"];
        const float sleeves = clothes["sleeves"]->Float(1);
        const float trousers = clothes["trousers"]->Float(1);
        // u is at least 0, so -1 gives a body with a hem no trousers at all: the top's colour
        // covers it whole.
        const float waistline = _traits["build"]["hem"] ? -1 : 0.28f;
        const Marking print = ReadMarking(_traits["marking"]);
        // Falls back to the top's own colour, which makes a print without a `mark` invisible.
        const vec3 mark = _traits["colors"]["mark"]->Color(top);
        Fill(Atlas::BODY, "spine", [&](vec2 uv) {
            if (uv.x < waistline) return bottom;
            // Repeats the print twice around the body. The factor stays just under 2 so that v = 1
            // gives 0.99 and does not wrap to 0.
            return print({uv.x * 4.5f, 0.8f * glm::fract(uv.y * 1.99f)}) ? mark : top;
        });
        Fill(Atlas::ARM, "arm", [&](vec2 uv) { return uv.x <= sleeves ? top : skin; });
        Fill(Atlas::LEG, "leg", [&](vec2 uv) { return uv.x <= trousers ? bottom : skin; });
    }

    /// u runs from the chin to the crown, and v from the nape to the nose.
    void PaintFace() {
        const vec3 skin = Color("skin");
        const vec3 hair = Color("hair");
        const bool isBald = _traits["bald"]->Bool(false);
        const float smile = _traits["smile"]->Float(1);
        const float frown = _traits["eyes"]["frown"]->Float(0);
        Fill(Atlas::HEAD, "head", [&](vec2 uv) {
            const float fromNose = 1 - uv.y;
            // Hair reaches down to u = 0.3 at the nape and climbs to 0.73 towards the face.
            const float hairline = glm::mix(0.3f, 0.73f, glm::smoothstep(0.42f, 0.66f, uv.y));
            if (!isBald && uv.x > hairline) return hair;
            // An eyebrow, sheared by the frown: at 0.5, a point 0.09 from the nose line has its
            // brow centred at 0.655 in place of 0.67, so the inner end drops.
            if (InOval({uv.x - 2 * frown * (fromNose - 0.14f) * 0.3f, fromNose}, {0.67f, 0.14f}, {0.02f, 0.075f})) {
                return hair * 0.7f;
            }
            // The upper edge of the mouth. A smile of 1 lifts it from 0.325 at the middle to 0.368
            // at the corner, and a negative one bends it down. The opening narrows from 0.065 to
            // 0.02 on the way, and teeth show only where it exceeds 0.035.
            const float lip = 0.325f + 3 * smile * fromNose * fromNose;
            const float opening = 0.02f + 0.045f * std::abs(smile) * (1 - std::pow(fromNose / 0.12f, 2.0f));
            if (fromNose < 0.12f && uv.x < lip && uv.x > lip - opening) {
                return uv.x > lip - 0.02f && opening > 0.035f ? vec3(1) : MOUTH * 0.7f;
            }
            return InOval({uv.x, fromNose}, {0.39f, 0.24f}, {0.045f, 0.055f}) ? glm::mix(skin, BLUSH, 0.35f) : skin;
        });
    }

    const Traits& _traits;
    int _scale;
    Modelling::Texture _texture;
};

}  // namespace

Modelling::Texture PaintSkin(const Traits& traits, int scale) {
    return Painter(traits, scale).Paint();
}

}  // namespace Creatures
