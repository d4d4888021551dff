/*
 * Turns the features and worn kits of a recipe into meshes and joints on a figure whose body is
 * already built. Each feature is looked up by the joint or surface it sits `on`, which yields an
 * anchor with a position, a normal and a binding; the shape is then aimed, moved and bound by that
 * anchor. Own features come before kits, so a kit can hang on a point that a feature has added.
 */
#include "creatures/attachments.h"

#include <glm/gtc/constants.hpp>

#include "creatures/anatomy.h"
#include "creatures/feature_shapes.h"
#include "modelling/shapes.h"

namespace Creatures {
namespace {

using namespace Modelling;

/// `tint` stands in for the colour "tint", which is how a wearer chooses the colour of a kit.
void Dye(const Figure& figure, Mesh& mesh, const Traits& color, const Traits& tint) {
    const Traits& chosen = color->Text() == "tint" ? tint : color;
    // A name among the figure's own `colors` wins; any other text has to be readable as a colour
    // itself.
    if (figure.traits["colors"][chosen->Text()]) {
        figure.Dye(mesh, chosen->Text());
    } else {
        DyeFixed(mesh, chosen->Color());
    }
}

const Loft& FindSurface(const Figure& figure, const Traits& name) {
    const auto found = figure.surfaces.find(name->Text());
    // `Fail` has to throw, because the next line dereferences `found`.
    if (found == figure.surfaces.end()) name->Fail("'" + name->Text() + "' is not a surface of " + figure.model.name);
    return found->second;
}

/// A ribbed fan that stands on the spine and bends with it.
Mesh Sail(const Figure& figure, const Traits& feature) {
    const Loft& spine = FindSurface(figure, feature["on"]);
    const glm::vec2 span = feature["span"]->Vec2();
    const float height = feature["height"]->Float();
    const float notch = feature["notch"]->Float(0.14f);
    constexpr int STEPS = 12;
    std::vector<std::vector<Vertex>> rows;
    for (int step = 0; step <= STEPS; step++) {
        const float u = static_cast<float>(step) / STEPS;
        const Anchor root = spine.At(glm::mix(span.x, span.y, u), 0);
        // Odd steps are cut by `notch`, which makes the ribs: with 0.14, step 6 reaches the full
        // height and step 5 about 0.84 of it. The sine of a float pi is slightly negative, and
        // without `abs` its power would be NaN.
        const float arch = std::pow(std::abs(std::sin(glm::pi<float>() * u)), 0.6f) * (step % 2 == 0 ? 1 : 1 - notch);
        const glm::vec3 rise = glm::normalize(glm::vec3(0, 1, 0.7f * (u - 0.62f))) * height * arch;
        const auto corner = [&](glm::vec3 offset, float v) {
            return Vertex{
                .position = root.position + offset, .uv = Atlas::MEMBRANE.At({u, v}), .binding = root.binding};
        };
        // Two roots and a shared rim form a narrow tent with both sides on the same pixels. The
        // roots lie 0.08 below the anchor, so no gap shows along the spine.
        rows.push_back({corner({-0.15f, -0.08f, 0}, 0), corner(rise, 1), corner({0.15f, -0.08f, 0}, 0)});
    }
    Mesh sail = Grid(rows);
    return CatchLight(sail);
}

/// The place of the copy that is `along` (0 to 1) of the way down a row.
Anchor FindAnchor(const Figure& figure, const Traits& feature, float along) {
    const Traits on = feature["on"];
    // A joint takes precedence over a surface of the same name. On a joint `at` is an optional 3D
    // offset, while on a surface it is a required pair of mark and angle. Without `to`, all copies
    // share one place.
    if (const int joint = figure.FindJoint(on->Text()); joint >= 0) {
        const glm::vec3 from = feature["at"]->Vec3(glm::vec3(0));
        return {figure.model.joints[joint].position + glm::mix(from, feature["to"]->Vec3(from), along),
                {0, 1, 0},
                Binding::To(joint)};
    }
    const glm::vec2 from = feature["at"]->Vec2();
    const glm::vec2 place = glm::mix(from, feature["to"]->Vec2(from), along);
    return FindSurface(figure, on).At(place.x, place.y);
}

void AddFeature(Figure& figure, const Traits& feature, const Traits& tint) {
    if (feature["shape"]->Text() == "sail") return figure.Add(Sail(figure, feature));
    // A point adds a joint and no mesh. Features that come later can name it in `on`.
    if (feature["shape"]->Text() == "point") {
        const Anchor anchor = FindAnchor(figure, feature, 0);
        const std::string parent = figure.model.joints[anchor.binding.joints[0]].name;
        figure.AddJoint(feature["name"]->Text(), parent, anchor.position + feature["offset"]->Vec3(glm::vec3(0)));
        return;
    }

    Mesh shape = BuildShape(feature);
    if (feature["color"]) Dye(figure, shape, feature["color"], tint);
    shape.Scale(feature["scale"]->Vec3(glm::vec3(1))).Rotate(feature["turn"]->Vec3(glm::vec3(0)));

    const int count = feature["count"]->Int(1);
    const glm::vec3 taper = feature["taper"]->Vec3(glm::vec3(1));
    for (int i = 0; i < count; i++) {
        const float along = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        const Anchor anchor = FindAnchor(figure, feature, along);
        // `taper` holds the sizes of the first, middle and last copy. With (0.5, 1, 0.3) and five
        // copies, the second has a weight of 0.25 and a size of 0.875. A lone copy takes the first
        // size.
        const float size = glm::mix(taper.y, along < 0.5f ? taper.x : taper.z, std::pow(2 * along - 1, 2.0f));
        Mesh copy = shape;
        copy.Scale(glm::vec3(size)).Transform(AimUp(feature["aim"]->Vec3(anchor.normal)));
        copy.Move(anchor.position + feature["offset"]->Vec3(glm::vec3(0))).Bind(anchor.binding);
        // What sits on a surface away from the middle plane is mirrored unless `pair` says
        // otherwise. The test ignores `offset`.
        const bool isOnFlank = figure.surfaces.contains(feature["on"]->Text()) && anchor.position.x > 0.01f;
        if (feature["pair"]->Bool(isOnFlank)) {
            figure.AddPair(copy);
        } else {
            figure.Add(copy);
        }
    }
}

}  // namespace

void AddFeatures(Figure& figure, const Recipe& gear) {
    const Traits features = figure.traits["features"];
    for (const std::string& name : features.Keys()) AddFeature(figure, features[name], features[name]["color"]);

    const Traits wear = figure.traits["wear"];
    for (const std::string& kit : wear.Keys()) {
        if (!gear[kit]) wear[kit]->Fail("there is no gear called '" + kit + "'");
        for (const Recipe& piece : gear[kit].Items()) AddFeature(figure, Traits(piece), wear[kit]);
        // This has to follow the loop, since reading the pieces is what marks their keys as read.
        gear[kit].RejectUnreadKeys();
    }
}

}  // namespace Creatures
