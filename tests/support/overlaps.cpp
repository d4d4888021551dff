#include "support/overlaps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_system.h"
#include "foundation/ui/widgets/modal_dim.h"
#include "ui/panels/footboard_timer.h"
#include "ui/texts/damage_text.h"
#include "ui/texts/exp_text.h"
#include "ui/texts/kept_clear.h"
#include "ui/texts/require_level_text.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_guide_hands.h"

namespace Testing {
namespace {

using namespace Engine;

/// Fainter than this, a piece is on its way in or out, and a player does not read it.
constexpr float FAINTEST = 0.15f;
/// Pieces that reach less than this many pixels into each other only meet at their edges.
constexpr float LEAST_OVERLAP = 2;
/// The pieces of one rider over the field are read at a glance, small as they are: closer than this many pixels, two of
/// them run together, as a figure does into the gauge above it.
constexpr float LEAST_GAP = 1;
/// A share of a piece's box under an opaque panel above it for which it counts as hidden; a turned piece's box holds
/// some empty corners.
constexpr float MOSTLY_COVERED = 0.85f;

struct Bounds {
    Vector2 low{std::numeric_limits<float>::infinity()};
    Vector2 high{-std::numeric_limits<float>::infinity()};

    void Add(Vector2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool IsEmpty() const { return !(low.x < high.x && low.y < high.y); }
};

/// The smallest upright box that holds whatever passes a mask, if the mask is upright too, and the screen.
void CutToClips(Bounds& bounds, const CanvasSurvey& survey, int clip) {
    bounds.low = glm::max(bounds.low, Vector2(0));
    bounds.high = glm::min(bounds.high, Vector2(Screen::Size()));
    for (; clip != ClipBox::NONE && !bounds.IsEmpty(); clip = survey.Clips()[clip].outer) {
        for (const Vector4& plane : survey.Clips()[clip].planes) {
            // An inward plane n.p + d >= 0 with n along an axis bounds that axis.
            for (int axis = 0; axis < 2; ++axis) {
                if (std::abs(plane[axis]) < 0.999f) continue;
                const float edge = -plane[3] / plane[axis];
                if (plane[axis] > 0)
                    bounds.low[axis] = std::max(bounds.low[axis], edge);
                else
                    bounds.high[axis] = std::min(bounds.high[axis], edge);
            }
        }
    }
}

/// The kit's shapes that say nothing by themselves: glows, rays, rings and bands behind or around what does, and the
/// red that flashes at the screen's edges when the dinosaur is hurt.
const std::vector<std::shared_ptr<Sprite>>& Shapes() {
    static constexpr std::string_view NAMES[] = {
        "Kit/Sprites/Circle",    "Kit/Sprites/Disc",    "Kit/Sprites/Fade",      "Kit/Sprites/Frame",
        "Kit/Sprites/Glow",      "Kit/Sprites/Pattern", "Kit/Sprites/Rays",      "Kit/Sprites/Ring",
        "Kit/Sprites/Tile",      "Kit/Sprites/Sticker", "Kit/Sprites/Bubble",    "World/Sprites/Band",
        "World/Sprites/Outline", "Shop/Sprites/Leaf",   "Effects/Sprites/Spark", "UI/Sprites/Vignette"};
    struct Loaded {
        std::vector<std::shared_ptr<Sprite>> sprites;
    };
    Loaded& loaded = Global<Loaded>();
    if (loaded.sprites.empty()) {
        for (const std::string_view name : NAMES) loaded.sprites.push_back(Resources::Load<Sprite>(name));
    }
    return loaded.sprites;
}

/// An image that shows a thing: neither a sliced panel or button, nor one of the kit's shapes.
bool IsIcon(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || !image->GetSprite()) return false;
    if (image->GetSprite()->Border() != SpriteBorder{}) return false;
    return std::ranges::find(Shapes(), image->GetSprite()) == Shapes().end();
}

/// A gauge's back, which a creature's health is read on over the field.
bool IsGauge(const Graphic& graphic) {
    static const std::shared_ptr<Sprite> back = Resources::Load<Sprite>("Kit/Sprites/BarBack");
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->GetSprite() == back;
}

/// Where the glyphs' ink lies, without the margin of their distance fields, or where the icon is drawn, in the
/// graphic's own space.
Bounds LocalBounds(Graphic& graphic) {
    const UIMesh& mesh = graphic.GetMesh();
    Bounds bounds;
    const auto* label = dynamic_cast<const Label*>(&graphic);
    const std::size_t first = label ? mesh.underlayCorners : 0;
    for (std::size_t corner = first; corner + 3 < mesh.corners.size(); corner += 4) {
        Bounds quad;
        for (std::size_t i = corner; i < corner + 4; ++i) quad.Add(Vector2(mesh.corners[i].position));
        if (label) {
            const std::size_t index = (corner - first) / 4;
            const auto& characters = label->GetLayout().characters;
            const float margin = index < characters.size() ? Font::FIELD_REACH * characters[index].character.size : 0;
            quad.low += margin;
            quad.high -= margin;
        }
        if (quad.IsEmpty()) continue;
        bounds.Add(quad.low);
        bounds.Add(quad.high);
    }
    return bounds;
}

/// A graphic's drawn area on the screen: its own box turned as it is drawn, or, where a mask or the screen's edge
/// cuts it, the upright box of what is left.
struct Shape {
    std::array<Vector2, 4> corners;
    Rect box;
    /// How many pixels of its top a mask cuts away; the screen's own edge is not counted.
    float cutAtTop = 0;
    /// How many pixels of it the screen's edges cut away, at the side where they cut most.
    float cutByScreen = 0;
};

/// A graphic of a canvas that stands in the world reaches the screen through the camera: its corners, if all of them
/// lie before it.
std::optional<Vector2> Project(const Camera* camera, Vector3 point) {
    if (!camera) return Vector2(point);
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    if (pixel.z <= 0) return std::nullopt;
    return Vector2(pixel);
}

std::optional<Shape> ShapeOf(const CanvasSurvey::Item& item, const CanvasSurvey& survey,
                             const Camera* camera = nullptr) {
    Graphic& graphic = *item.element->AsGraphic();
    const Bounds local = LocalBounds(graphic);
    if (local.IsEmpty()) return std::nullopt;
    const Matrix4 toWorld = item.state.Displace(graphic.GetTransform().WorldMatrix());
    Shape shape;
    Bounds whole;
    const Vector2 localCorners[] = {local.low, {local.high.x, local.low.y}, local.high, {local.low.x, local.high.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto corner = Project(camera, Vector3(toWorld * Vector4(localCorners[i], 0, 1)));
        if (!corner) return std::nullopt;
        shape.corners[i] = *corner;
        whole.Add(shape.corners[i]);
    }
    Bounds cut = whole;
    const Vector2 screen(Screen::Size());
    shape.cutByScreen = std::max({-whole.low.x, -whole.low.y, whole.high.x - screen.x, whole.high.y - screen.y, 0.0f});
    // A mask in the world is left uncut: the labels that float over the field have none.
    CutToClips(cut, survey, camera ? ClipBox::NONE : item.state.clip);
    if (cut.IsEmpty()) return std::nullopt;
    shape.cutAtTop = std::min(whole.high.y, static_cast<float>(Screen::Size().y)) - cut.high.y;
    if (cut.low != whole.low || cut.high != whole.high) {
        shape.corners = {cut.low, Vector2(cut.high.x, cut.low.y), cut.high, Vector2(cut.low.x, cut.high.y)};
    }
    shape.box = Rect::FromCorners(cut.low, cut.high);
    return shape;
}

/// The drawn area of something that stands in the field, from the corners of its box in the world: the upright box
/// round them on the screen, cut to the screen; none if any lies behind the camera or none of it is on the screen.
std::optional<Shape> ShapeInField(const Camera& camera, std::span<const Vector3> world) {
    Bounds whole;
    for (const Vector3& point : world) {
        const auto pixel = Project(&camera, point);
        if (!pixel) return std::nullopt;
        whole.Add(*pixel);
    }
    const Vector2 screen(Screen::Size());
    Shape shape;
    shape.cutByScreen = std::max({-whole.low.x, -whole.low.y, whole.high.x - screen.x, whole.high.y - screen.y, 0.0f});
    const Vector2 low = glm::max(whole.low, Vector2(0)), high = glm::min(whole.high, screen);
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    shape.corners = {low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)};
    shape.box = Rect::FromCorners(low, high);
    return shape;
}

/// The corners in the world of the boxes of the meshes at and below `root`, as they stand at rest, but for those below
/// `apart`.
std::vector<Vector3> CornersOfMeshes(const SceneObject& root, const SceneObject* apart = nullptr) {
    std::vector<Vector3> corners;
    for (const MeshRenderer* mesh : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->HasBounds() || (apart && mesh->GetTransform().IsChildOf(apart->GetTransform()))) continue;
        const OrientedBox box = mesh->RestBox();
        for (const float x : {-1.0f, 1.0f}) {
            for (const float y : {-1.0f, 1.0f}) {
                for (const float z : {-1.0f, 1.0f})
                    corners.push_back(box.center + x * box.reach[0] + y * box.reach[1] + z * box.reach[2]);
            }
        }
    }
    return corners;
}

/// The sprites that are drawn over the field whatever stands before them, such as a quest giver's mark, and the
/// tutorial's arrow, which is read over the field wherever it floats: each with its drawn area.
std::vector<std::pair<const SceneObject*, Shape>> ShapesOverTheField(const Camera& camera) {
    std::vector<std::pair<const SceneObject*, Shape>> found;
    const CameraView view = camera.View();
    for (const SpriteRenderer* sprite : Scene::FindAll<SpriteRenderer>()) {
        if (!sprite->IsActiveAndEnabled() || sprite->IsDepthTested() || !sprite->GetSprite() ||
            sprite->GetColor().a < FAINTEST || std::ranges::find(Shapes(), sprite->GetSprite()) != Shapes().end())
            continue;
        const auto corners = sprite->WorldCorners(view);
        if (const auto shape = ShapeInField(camera, corners)) found.emplace_back(&sprite->GetObject(), *shape);
    }
    for (const Tarnwick::OnboardingArrow* arrow : Scene::FindAll<Tarnwick::OnboardingArrow>()) {
        if (!arrow->IsShown()) continue;
        const SceneObject* model = nullptr;
        for (const MeshRenderer* mesh : arrow->GetObject().GetComponentsInChildren<MeshRenderer>()) {
            if (mesh->HasBounds()) model = &mesh->GetObject();
        }
        if (!model) continue;
        const std::vector<Vector3> corners = CornersOfMeshes(arrow->GetObject());
        if (const auto shape = ShapeInField(camera, corners)) found.emplace_back(model, *shape);
    }
    return found;
}

/// How deep two convex quadrilaterals reach into each other, along the axis where they reach least; 0 or less if they
/// are apart.
float Depth(const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
    float least = std::numeric_limits<float>::infinity();
    for (const auto* quad : {&a, &b}) {
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector2 edge = (*quad)[(i + 1) % 4] - (*quad)[i];
            if (glm::dot(edge, edge) == 0) continue;
            const Vector2 axis = glm::normalize(Vector2(-edge.y, edge.x));
            const auto span = [&](const std::array<Vector2, 4>& points) {
                float low = std::numeric_limits<float>::infinity(), high = -low;
                for (const Vector2 point : points) {
                    low = std::min(low, glm::dot(point, axis));
                    high = std::max(high, glm::dot(point, axis));
                }
                return std::pair(low, high);
            };
            const auto [lowA, highA] = span(a);
            const auto [lowB, highB] = span(b);
            least = std::min(least, std::min(highA, highB) - std::max(lowA, lowB));
        }
    }
    return least;
}

/// Whether the object, or something around it, ends in the names of the path; "*" is anything.
bool IsWithin(const SceneObject& object, std::string_view path) {
    if (path == "*") return true;
    const auto names = Text::Split(path, '/');
    for (const SceneObject* end = &object; end; end = end->Parent()) {
        if (end->Name() != names.back()) continue;
        auto wanted = names.rbegin();
        for (const SceneObject* node = end; node && wanted != names.rend(); node = node->Parent()) {
            if (node->Name() == *wanted) ++wanted;
        }
        if (wanted == names.rend()) return true;
    }
    return false;
}

/// The tutorial's highlight: a sliced dim whose ring, not its box, is drawn around what it points at.
bool IsHighlight(const Graphic& graphic) {
    static const std::shared_ptr<Sprite> frame = Resources::Load<Sprite>("Tutorial/HoleFrame");
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->GetSprite() == frame;
}

/// The highlight's ring as four bands, which cover what they cross; what lies inside the ring is left to be read. The
/// hole's mask may cut them.
void AddRing(std::vector<DrawnPiece>& pieces, const CanvasSurvey::Item& item, const Rect& seen) {
    // Its picture's ring, in the picture's pixels in from its edge, scaled with the slicing.
    constexpr float RING_OUTER = 69, RING_INNER = 85;
    const auto& image = static_cast<const Image&>(*item.element->AsGraphic());
    const Rect local = image.GetRectTransform().LocalRect();
    const Matrix4 toScreen = item.state.Displace(image.GetTransform().WorldMatrix());
    Bounds whole;
    for (const Vector2 corner : {local.Min(), local.Max()}) whole.Add(Vector2(toScreen * Vector4(corner, 0, 1)));
    if (whole.IsEmpty() || local.width <= 0) return;
    const float pixelsPerUnit = (whole.high.x - whole.low.x) / local.width;
    const float outer = RING_OUTER * image.BorderScale() * pixelsPerUnit;
    const float band = (RING_INNER - RING_OUTER) * image.BorderScale() * pixelsPerUnit;
    const Vector2 low = whole.low + outer, high = whole.high - outer;
    if (high.x - low.x <= 2 * band || high.y - low.y <= 2 * band) return;
    const Rect bands[] = {
        Rect::FromCorners(low, {high.x, low.y + band}),
        Rect::FromCorners({low.x, high.y - band}, high),
        Rect::FromCorners({low.x, low.y + band}, {low.x + band, high.y - band}),
        Rect::FromCorners({high.x - band, low.y + band}, {high.x, high.y - band}),
    };
    for (const Rect& part : bands) {
        const Vector2 from = glm::max(part.Min(), seen.Min()), to = glm::min(part.Max(), seen.Max());
        if (!(from.x < to.x && from.y < to.y)) continue;
        pieces.push_back({&image.GetObject(),
                          image.GetObject().Path() + " (ring)",
                          Rect::FromCorners(from, to),
                          {from, Vector2(to.x, from.y), to, Vector2(from.x, to.y)}});
    }
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.x, rect.y, rect.x + rect.width,
                       rect.y + rect.height);
}

}  // namespace

// Each side names a piece by the end of its path. "*" stands only for a moment's effect that passes over everything.
const std::vector<MeantOverlap> MEANT_OVERLAPS = {
    {"Burst/FlyingIcon", "*"},            // Bought and won currency flies over everything to its counter.
    {"GO_MoveIconCinematic/Flyer", "*"},  // So does a new side button, to its place.
    {"CVG_Egg/Shell", "*"},               // An egg bursts open around what it held.
    // Effects that sweep over an opening's stage, and sparks that charge the egg on it.
    {"Stage/Roar", "*"},
    {"Stage/Wave", "*"},
    {"Stage/Charge/Spark", "CVG_Egg"},
    {"LevelUp/Claws", "*"},                     // A slash that flashes over an ally's new level.
    {"BTN_Offer/Icon", "BTN_Offer"},            // The offer's amount and video mark on its picture.
    {"FirstPurchase/NoAds", "IMG_Icon"},        // The no-ads of a first purchase, on its picture.
    {"GO_Badge", "CLS_ExRewardCard/IMG_icon"},  // The chest's "x2" on the reward that a video doubles.
    {"Card/IMG_Lock", "Card/IMG_Thumbnail"},    // Corner marks on an ally's card.
    {"Card/IMG_Check", "Card/IMG_Thumbnail"},
    {"Card/GO_Arrow", "Card/IMG_Thumbnail"},
    {"Badge", "Badge"},                               // A level written on its badge.
    {"IMG_Reward", "IMG_Reward"},                     // A count written on its reward.
    {"RTF_Content/GO_Arrow", "RTF_Content/BTN_Buy"},  // A talent's upgrade mark on its card.
    {"GO_FakeOff/Sticker", "Light/Picture"},          // The discount's sticker on the pack's picture.
    {"CVG_Middle/Heart", "CVG_Middle/TMP_Timer"},     // The seconds left to revive, on a heart.
    {"IMG_Icon_WithNoads", "IMG_Icon"},               // What the subscription adds, on its picture.
    {"IMG_Icon_WithoutNoads", "IMG_Icon"},
    {"AMT_Root/Star", "AMT_Root/Star"},  // The new level on its star, which stands behind the ribbon.
    {"AMT_Root/Star", "AMT_Root/Ribbon"},
    {"RTF_Background/Gift", "RTF_Background/Title"},         // The rewards' gift stands behind their title.
    {"Panel/Ring/Dino", "Panel/Ring"},                       // The dinosaur in its ring of stones.
    {"Hint/Knob/Glove", "RootUI/Joystick/Hint", "Caption"},  // The finger on the stick it shows.
    // The stick stands wherever the thumb comes down, beneath the HUD, the zone's name and the tutorial's message,
    // which are drawn over it.
    {"RootUI/Joystick/Frame", "RootUI"},
    {"RootUI/Joystick/Frame", "ZoneEnteringView"},
    {"RootUI/Joystick/Frame", "OnboardingView/Canvas/Message"},
    {"RTF_Indicator_pos/RTF_Arrow_rot", "RTF_Indicator_pos/IMG_icon"},  // The chest pointer's arrow on its rim.
    {"Loader/Title", "Loader/Title"},  // The title is one picture in layers, with the loading bar's caption on its
    {"Loader/Title/Landscape", "Loader/Bar/Caption"},  // landscape.
};

/// What floats up from the field for a moment, the numbers of a hit and of experience and the level a place asks
/// for, is pinned to a spot of it: it is drawn on the overlay's lowest canvas, beneath all the rest, as the field is.
constexpr std::string_view PINNED_TO_THE_FIELD = "RootUI/TextView";
/// The HUD's bars, at the top and at the foot of the screen.
constexpr std::string_view HUD[] = {"RootUI/TopUIView", "RootUI/MiddleUIView", "RootUI/BottomUIView"};
/// The zone's name, shown for a moment as the dinosaur walks into it.
constexpr std::string_view ZONE_BANNER = "ZoneEnteringView";

namespace {

/// What `DrawnTextsAndIcons` finds, and, in `dimmedTexts` if asked for, the texts of the HUD that lie under the dim of
/// a popup or a card but for those that an opaque panel hides: the background that the player reads past, and which
/// nothing drawn over the dim may half cover.
std::vector<DrawnPiece> Survey(bool behindDims, std::vector<DrawnPiece>* dimmedTexts) {
    // Back to front: the labels that float over the field, whatever stands in front of them, and then the overlay.
    struct Entry {
        const CanvasSurvey::Item* item;
        const CanvasSurvey* survey;
        const Camera* camera;
    };
    std::vector<std::unique_ptr<CanvasSurvey>> surveys;
    std::vector<Entry> entries;
    const Camera* camera = Camera::Main();
    for (const Canvas* canvas : Scene::FindAll<Canvas>()) {
        // A countdown on the ground is drawn among the field's things, but read over them all the same.
        const bool isRead = !canvas->IsDepthTested() || canvas->GetComponent<Tarnwick::Footboard_Timer>();
        if (!camera || !isRead || &canvas->Root() != canvas || canvas->IsOverlayRoot() || !canvas->IsActiveAndEnabled())
            continue;
        CanvasSurvey& survey = *surveys.emplace_back(std::make_unique<CanvasSurvey>());
        survey.Take({&canvas, 1}, CanvasSurvey::EPurpose::Drawing);
        for (const CanvasSurvey::Item& item : survey.Items()) entries.push_back({&item, &survey, camera});
    }
    CanvasSurvey& overlay = *surveys.emplace_back(std::make_unique<CanvasSurvey>());
    Global<UISystem>().SurveyDrawn(overlay);
    if (overlay.CoversScreen()) entries.clear();
    for (const CanvasSurvey::Item& item : overlay.Items()) entries.push_back({&item, &overlay, nullptr});

    const std::span<const Entry> all = entries;
    std::span<const Entry> items = all;
    const auto isDim = [](const Entry& entry) {
        return !entry.camera && entry.item->element->GetObject().GetComponent<Quillane::ModalDim>() &&
               entry.item->element->AsGraphic()->Alpha() * entry.item->state.tint.a >= FAINTEST;
    };
    bool isFieldSeen = camera && !overlay.CoversScreen();
    if (!behindDims) {
        // What lies under the dim of a popup or a card is the background, darkened, that the player reads past.
        const auto dim = std::find_if(items.rbegin(), items.rend(), isDim);
        if (dim != items.rend()) {
            items = items.subspan(static_cast<std::size_t>(items.rend() - dim));
            isFieldSeen = false;
        }
    }
    // Where in the drawing order the items that are read start.
    const std::size_t first = all.size() - items.size();
    // What an opaque panel drawn later hides, or nearly all of it, is not seen either.
    std::vector<std::pair<std::size_t, Rect>> covers;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto* image = dynamic_cast<const Image*>(all[i].item->element);
        if (!image || image->Alpha() * all[i].item->state.tint.a < 1 || image->FillAmount() < 1) continue;
        if (image->GetSprite() && image->GetSprite()->Border() == SpriteBorder{}) continue;
        if (IsHighlight(*image)) continue;  // a ring, with a window in it
        if (const auto shape = ShapeOf(*all[i].item, *all[i].survey, all[i].camera)) covers.emplace_back(i, shape->box);
    }
    // The field's sprites and its arrow, drawn before all of the overlay, come before its first item.
    const auto isCovered = [&](std::optional<std::size_t> index, const Rect& rect) {
        return std::ranges::any_of(covers, [&](const auto& cover) {
            const auto& [at, area] = cover;
            const Vector2 common = glm::min(area.Max(), rect.Max()) - glm::max(area.Min(), rect.Min());
            return (!index || at > *index) && glm::all(glm::greaterThan(common, Vector2(0))) &&
                   common.x * common.y >= MOSTLY_COVERED * rect.width * rect.height;
        });
    };

    std::vector<DrawnPiece> pieces;
    if (dimmedTexts) {
        dimmedTexts->clear();
        // Those of the HUD and the zone's name, beneath the first dim, and those of every popup beneath the last one:
        // what stands in the field, or is pinned to it, is the field's, which comes and goes, as are the notices that
        // pass over it.
        const std::size_t firstDim =
            first == 0 ? 0 : static_cast<std::size_t>(std::find_if(all.begin(), all.end(), isDim) - all.begin());
        const std::size_t lastDim = first == 0 ? 0 : first - 1;
        for (std::size_t index = 0; index < lastDim; ++index) {
            const CanvasSurvey::Item& item = *all[index].item;
            const SceneObject& object = item.element->GetObject();
            const auto isWithin = [&](std::string_view part) { return IsWithin(object, part); };
            const bool isRead = index < firstDim ? isWithin(ZONE_BANNER) || std::ranges::any_of(HUD, isWithin)
                                                 : !isWithin(PINNED_TO_THE_FIELD);
            if (all[index].camera || !isRead) continue;
            const auto* label = dynamic_cast<const Label*>(item.element->AsGraphic());
            if (!label || label->Alpha() * item.state.tint.a < FAINTEST || Text::Trim(label->GetText()).empty())
                continue;
            const auto shape = ShapeOf(item, *all[index].survey, all[index].camera);
            if (!shape || isCovered(index, shape->box)) continue;
            dimmedTexts->push_back(
                {&label->GetObject(), label->GetObject().Path(), shape->box, shape->corners, false, true});
        }
    }
    if (isFieldSeen) {
        for (const auto& [object, shape] : ShapesOverTheField(*camera)) {
            if (!isCovered(std::nullopt, shape.box))
                pieces.push_back(
                    {object, object->Path(), shape.box, shape.corners, true, false, 0, false, shape.cutByScreen});
        }
    }
    for (std::size_t index = first; index < all.size(); ++index) {
        const CanvasSurvey::Item& item = *all[index].item;
        const Graphic& graphic = *item.element->AsGraphic();
        if (graphic.Alpha() * item.state.tint.a < FAINTEST) continue;
        if (IsHighlight(graphic)) {
            if (const auto shape = ShapeOf(item, *all[index].survey, all[index].camera))
                AddRing(pieces, item, shape->box);
            continue;
        }
        const auto* label = dynamic_cast<const Label*>(&graphic);
        const bool isGauge = all[index].camera && IsGauge(graphic);
        if (label ? Text::Trim(label->GetText()).empty() : !IsIcon(graphic) && !isGauge) continue;
        const auto shape = ShapeOf(item, *all[index].survey, all[index].camera);
        if (!shape || isCovered(index, shape->box)) continue;
        const bool isPinned = !all[index].camera && IsWithin(graphic.GetObject(), PINNED_TO_THE_FIELD);
        pieces.push_back({&graphic.GetObject(), graphic.GetObject().Path(), shape->box, shape->corners,
                          all[index].camera != nullptr || isPinned, label != nullptr, shape->cutAtTop, isPinned,
                          shape->cutByScreen});
    }
    return pieces;
}

}  // namespace

std::vector<DrawnPiece> DrawnTextsAndIcons(bool behindDims) {
    return Survey(behindDims, nullptr);
}

/// The bars at the top and the foot of the screen frame the field, and the tutorial's message speaks over it: no label
/// that floats over the field may be drawn under them.
constexpr std::string_view MESSAGE = "OnboardingView/Canvas/Message";
constexpr std::string_view FRAME[] = {HUD[0], HUD[1], HUD[2], MESSAGE};
/// The tutorial's arrow in the field.
constexpr std::string_view ARROW = "OnboardingView/World/Arrow";
/// What a creature carries over its head roams with it, under whatever else the overlay shows for a moment, as do the
/// pieces pinned to the field, a hit's number or a gate's sign; the signs of the places stand still, and are what the
/// overlay must keep clear of.
constexpr std::string_view ROAMING = "Overhead/Info";
/// The tutorial's ring round the hole in its dim, and its hand.
constexpr std::string_view HIGHLIGHT = "Blind/RTF_Target/Frame";
constexpr std::string_view HAND = "GuideHands/Hand";

/// What is read over the field wherever it goes: what a creature carries over its head, a hit's number or the
/// experience, a countdown on the ground, and the tutorial's arrow. The pieces of one rider are laid out together; two
/// riders never lie on each other, nor does a rider lie on a sign. None for a sign or a mark that stands at its place,
/// which others of its kind pass behind or before as the camera sees them.
const SceneObject* RiderOf(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        if (node->GetComponent<Tarnwick::LiftedClear>() || node->GetComponent<Tarnwick::Footboard_Timer>() ||
            node->GetComponent<Tarnwick::DamageText>() || node->GetComponent<Tarnwick::ExpText>() ||
            node->GetComponent<Tarnwick::OnboardingArrow>())
            return node;
    }
    return nullptr;
}

/// Whether a rider flies for a moment only, as a hit's number or the experience does.
bool IsFlying(const SceneObject& rider) {
    return rider.GetComponent<Tarnwick::DamageText>() || rider.GetComponent<Tarnwick::ExpText>();
}

/// The button that a piece is part of, if any.
const SceneObject* ButtonOf(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        if (node->GetComponent<Button>()) return node;
    }
    return nullptr;
}

/// Each text or icon drawn over the dim of a popup while the button it belongs to lies under that dim, as a badge
/// drawn out of its button's place would be: it reads as part of the popup, and bright where all around it is dark.
std::vector<std::string> PiecesOverTheirButtonsDim() {
    CanvasSurvey overlay;
    Global<UISystem>().SurveyDrawn(overlay);
    const auto& items = overlay.Items();
    const auto dim = std::find_if(items.rbegin(), items.rend(), [](const CanvasSurvey::Item& item) {
        return item.element->GetObject().GetComponent<Quillane::ModalDim>() &&
               item.element->AsGraphic()->Alpha() * item.state.tint.a >= FAINTEST;
    });
    if (dim == items.rend()) return {};
    std::set<const SceneObject*> dimmed;
    for (auto item = std::next(dim); item != items.rend(); ++item) {
        if (const SceneObject* button = ButtonOf(item->element->GetObject())) dimmed.insert(button);
    }
    std::vector<std::string> found;
    for (const DrawnPiece& piece : DrawnTextsAndIcons()) {
        const SceneObject* button = ButtonOf(*piece.object);
        if (!piece.inWorld && button && dimmed.contains(button))
            found.push_back(fmt::format("{} at {} is drawn over the dim that covers its button {}", piece.path,
                                        Describe(piece.rect), button->Path()));
    }
    return found;
}

/// How far in units of the layout a rider over the field may be moved away from what it tells of, and a sign stand
/// from it, and still be read as its: a creature's panel or mark from the creature, a gate's sign from its spot.
constexpr float FARTHEST_FROM_OWNER = 200;

/// What a piece over the field tells of, if it tells of one thing: the lifted piece that rides on a creature, or a
/// gate's sign.
const SceneObject* TellerOf(const SceneObject& piece) {
    for (const SceneObject* node = &piece; node; node = node->Parent()) {
        if (node->GetComponent<Tarnwick::RequireLevelText>() || node->GetComponent<Tarnwick::LiftedClear>())
            return node;
    }
    return nullptr;
}

float Apart(const Rect& a, const Rect& b) {
    return glm::length(glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vector2(0)));
}

/// How far a rider or a sign, drawn all together in `drawn`, stands from what it tells of, in pixels: a gate's sign
/// from its spot, and a lifted piece from the creature that it rides on, by its meshes at rest and its place, further
/// than it would stand unlifted.
std::optional<float> DistanceFromOwner(const SceneObject& teller, const Rect& drawn, const Camera& camera) {
    if (const auto* sign = teller.GetComponent<Tarnwick::RequireLevelText>())
        return Apart(drawn, Rect(sign->Spot().x, sign->Spot().y, 0, 0));
    const auto& lift = *teller.GetComponent<Tarnwick::LiftedClear>();
    std::vector<Vector3> corners = {lift.RestPosition()};
    if (const SceneObject* owner = teller.Parent()) {
        const std::vector<Vector3> meshes = CornersOfMeshes(*owner, &teller);
        corners.insert(corners.end(), meshes.begin(), meshes.end());
    }
    Bounds box;
    for (const Vector3& corner : corners) {
        if (const auto pixel = Project(&camera, corner)) box.Add(*pixel);
    }
    const auto rest = Project(&camera, lift.RestPosition());
    const auto lifted = Project(&camera, teller.GetTransform().Position());
    if (!rest || !lifted || !(box.low.x <= box.high.x)) return std::nullopt;
    const Rect owner = Rect::FromCorners(box.low, box.high);
    const Rect unlifted(drawn.x + rest->x - lifted->x, drawn.y + rest->y - lifted->y, drawn.width, drawn.height);
    return Apart(drawn, owner) - Apart(unlifted, owner);
}

/// Each rider or sign over the field that stands further from what it tells of than `FARTHEST_FROM_OWNER` allows.
std::vector<std::string> PiecesAwayFromTheirOwners(std::span<const DrawnPiece> pieces) {
    std::vector<std::string> found;
    const Camera* camera = Camera::Main();
    if (!camera) return found;
    // Read together, as one box round what is drawn of each.
    std::vector<std::pair<const SceneObject*, Rect>> tellers;
    for (const DrawnPiece& piece : pieces) {
        const SceneObject* teller = piece.inWorld ? TellerOf(*piece.object) : nullptr;
        if (!teller) continue;
        const auto known = std::ranges::find(tellers, teller, &std::pair<const SceneObject*, Rect>::first);
        if (known == tellers.end())
            tellers.emplace_back(teller, piece.rect);
        else
            known->second = Rect::FromCorners(glm::min(known->second.Min(), piece.rect.Min()),
                                              glm::max(known->second.Max(), piece.rect.Max()));
    }
    const float farthest = FARTHEST_FROM_OWNER * Screen::LayoutScale();
    for (const auto& [teller, drawn] : tellers) {
        const std::optional<float> distance = DistanceFromOwner(*teller, drawn, *camera);
        if (distance && *distance > farthest)
            found.push_back(
                fmt::format("{} at {} stands {:.0f} pixels further from what it tells of than it would "
                            "unmoved",
                            teller->Path(), Describe(drawn), *distance));
    }
    return found;
}

std::vector<std::string> UnmeantOverlaps(std::span<const MeantOverlap> meant) {
    std::vector<DrawnPiece> dimmed;
    const std::vector<DrawnPiece> pieces = Survey(false, &dimmed);
    // The pictures of one button are read as one: its icon, and a badge, a mark or a hand on it.
    const auto isOnePicture = [](const DrawnPiece& a, const DrawnPiece& b) {
        const SceneObject* button = ButtonOf(*a.object);
        return !a.isText && !b.isText && button && button == ButtonOf(*b.object);
    };
    const auto isMeant = [&](const DrawnPiece& a, const DrawnPiece& b) {
        const auto matches = [](const MeantOverlap& pair, const DrawnPiece& first, const DrawnPiece& second) {
            return IsWithin(*first.object, pair.a) && IsWithin(*second.object, pair.b) &&
                   !(pair.unless.size() && IsWithin(*second.object, pair.unless));
        };
        return std::ranges::any_of(
            meant, [&](const MeantOverlap& pair) { return matches(pair, a, b) || matches(pair, b, a); });
    };
    // The tutorial's hand and ring point: they rest on the pictures of what they point at, or pass over those beside
    // it, but never over a word of it.
    const auto isPointedAt = [](const DrawnPiece& pointer, const DrawnPiece& other) {
        return !other.isText && (IsWithin(*pointer.object, HAND) || IsWithin(*pointer.object, HIGHLIGHT));
    };
    // A hand that only leans on a word seems to cover it: it keeps a little apart from every letter.
    const float handClearance = Tarnwick::OnboardingGuideHands::TEXT_CLEARANCE * Screen::LayoutScale();
    const auto isHandOn = [&](const DrawnPiece& hand, const DrawnPiece& text) {
        return text.isText && IsWithin(*hand.object, HAND) && Depth(hand.corners, text.corners) > -handClearance;
    };
    std::vector<std::string> found = PiecesOverTheirButtonsDim();
    // What is drawn over the dim, a toast or the stat sheet over a popup, say, is read over the dimmed HUD as well: a
    // word half under it reads as clutter.
    for (const DrawnPiece& text : dimmed) {
        for (const DrawnPiece& piece : pieces) {
            if (Depth(piece.corners, text.corners) >= LEAST_OVERLAP && !isMeant(piece, text))
                found.push_back(fmt::format("{} at {} lies over {} at {}, which a popup's dim darkens", piece.path,
                                            Describe(piece.rect), text.path, Describe(text.rect)));
        }
    }
    // A rider or a sign pushed clear of something reads as another's, or as nobody's, once it is far from its own.
    const std::vector<std::string> away = PiecesAwayFromTheirOwners(pieces);
    found.insert(found.end(), away.begin(), away.end());
    // What rides on a creature roams under the overlay, but never over the player's dinosaur, which the player must
    // always see; nor does a countdown on the ground lie over it.
    if (const std::optional<Rect> dinosaur = Tarnwick::KeptClear::Outline(0)) {
        const std::array<Vector2, 4> body = {dinosaur->Min(), Vector2(dinosaur->Max().x, dinosaur->y), dinosaur->Max(),
                                             Vector2(dinosaur->x, dinosaur->Max().y)};
        for (const DrawnPiece& piece : pieces) {
            const SceneObject* rider = RiderOf(*piece.object);
            const bool isKeptOff =
                IsWithin(*piece.object, ROAMING) || (rider && rider->GetComponent<Tarnwick::Footboard_Timer>());
            if (piece.inWorld && isKeptOff && Depth(piece.corners, body) >= LEAST_OVERLAP)
                found.push_back(fmt::format("{} at {} and the player's dinosaur at {}", piece.path,
                                            Describe(piece.rect), Describe(*dinosaur)));
        }
    }
    // Nor is it, nor a sign or a mark of the field, cut by the screen's edges: a rider keeps within them wherever it
    // goes, and a sign is drawn whole or not at all. The arrow is part of the field's picture, as the dinosaur is.
    for (const DrawnPiece& piece : pieces) {
        if (piece.inWorld && piece.cutByScreen >= LEAST_OVERLAP && !IsWithin(*piece.object, ARROW))
            found.push_back(fmt::format("{} at {} is cut {:.0f} pixels short by the screen's edge", piece.path,
                                        Describe(piece.rect), piece.cutByScreen));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Rect& a = pieces[i].rect;
            const Rect& b = pieces[j].rect;
            // Signs and marks over the field stand at their places in it, one behind another as the camera sees them;
            // what rides over it is read wherever it goes, and keeps off the signs and the others that ride.
            if (pieces[i].inWorld && pieces[j].inWorld) {
                const SceneObject* rider = RiderOf(*pieces[i].object);
                const SceneObject* other = RiderOf(*pieces[j].object);
                // A hit's number that flies by a creature's panel, or by the arrow, keeps apart from it as well.
                const float depth = Depth(pieces[i].corners, pieces[j].corners);
                const bool isNumberByRider = rider && other && IsFlying(*rider) != IsFlying(*other);
                if ((rider || other) && rider != other && depth >= (isNumberByRider ? -LEAST_GAP : LEAST_OVERLAP) &&
                    !isMeant(pieces[i], pieces[j]))
                    found.push_back(fmt::format("{} at {} and {} at {}, both over the field", pieces[i].path,
                                                Describe(a), pieces[j].path, Describe(b)));
                if (rider && rider == other && depth > -LEAST_GAP && !isMeant(pieces[i], pieces[j]))
                    found.push_back(fmt::format("{} at {} and {} at {} run together on one rider", pieces[i].path,
                                                Describe(a), pieces[j].path, Describe(b)));
                continue;
            }
            const auto roamsUnder = [](const DrawnPiece& field, const DrawnPiece& overlay) {
                if (!field.inWorld) return false;
                // The arrow is drawn in the field, as the dinosaur is; only the message gives way to it.
                if (IsWithin(*field.object, ARROW)) return !IsWithin(*overlay.object, MESSAGE);
                return (field.isPinned || IsWithin(*field.object, ROAMING)) &&
                       std::ranges::none_of(FRAME,
                                            [&](std::string_view bar) { return IsWithin(*overlay.object, bar); });
            };
            if (roamsUnder(pieces[i], pieces[j]) || roamsUnder(pieces[j], pieces[i])) continue;
            if (isHandOn(pieces[i], pieces[j]) || isHandOn(pieces[j], pieces[i])) {
                found.push_back(fmt::format("{} at {} and {} at {}, fewer than {:.0f} pixels apart", pieces[i].path,
                                            Describe(a), pieces[j].path, Describe(b), handClearance));
                continue;
            }
            if (isPointedAt(pieces[i], pieces[j]) || isPointedAt(pieces[j], pieces[i])) continue;
            if (Depth(pieces[i].corners, pieces[j].corners) < LEAST_OVERLAP || isOnePicture(pieces[i], pieces[j]) ||
                isMeant(pieces[i], pieces[j]))
                continue;
            found.push_back(
                fmt::format("{} at {} and {} at {}", pieces[i].path, Describe(a), pieces[j].path, Describe(b)));
        }
    }
    return found;
}

std::vector<std::string> TextsCutAtTheTop() {
    std::vector<std::string> found;
    for (const DrawnPiece& piece : DrawnTextsAndIcons()) {
        if (piece.isText && piece.cutAtTop >= LEAST_OVERLAP)
            found.push_back(fmt::format("{} at {} is cut {:.0f} pixels short at its top", piece.path,
                                        Describe(piece.rect), piece.cutAtTop));
    }
    return found;
}

}  // namespace Testing
