#include "foundation/ui/widgets/field_label.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "foundation/ui/widgets/modal_dim.h"

namespace Quillane {
namespace {

using namespace Engine;

/// Keeps an object's own canvas, its sprite, or the text or picture that it draws on a canvas around it, off while it
/// is hidden; a change is made only when the hiding changes.
void HideOwnCanvas(Component& owner, bool& isHiddenNow, bool isHidden) {
    if (isHiddenNow == isHidden) return;
    isHiddenNow = isHidden;
    if (auto* canvas = owner.GetComponent<Canvas>())
        canvas->SetEnabled(!isHidden);
    else if (auto* sprite = owner.GetComponent<SpriteRenderer>())
        sprite->SetEnabled(!isHidden);
    else if (auto* graphic = owner.GetComponent<Graphic>())
        graphic->SetEnabled(!isHidden);
}

/// The upright box round a sprite's corners as a camera with this view draws it, taken to screen pixels.
template <class ToScreen>
std::optional<Rect> ScreenBox(const SpriteRenderer& sprite, const CameraView& view, ToScreen toScreen) {
    Vector2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (const Vector3& corner : sprite.WorldCorners(view)) {
        const std::optional<Vector2> pixel = toScreen(corner);
        if (!pixel) return std::nullopt;
        low = glm::min(low, *pixel);
        high = glm::max(high, *pixel);
    }
    return Rect::FromCorners(low, high);
}

/// Where a cover that can be seen stands, in pixels from the lower left.
struct SeenCover {
    Rect box;
    bool onlyRiders;  ///< Only what rides over the field gives way to it.
};

/// The labels are checked once the components' late updates have run, so against the camera as the frame draws it,
/// wherever its rig runs among them.
struct State : System {
    State() : System(ESystemOrder::UI) {}
    void AfterLateUpdate() override;

    std::vector<Ref<FieldLabelCover>> covers;
    std::vector<Ref<FieldLabel>> labels;
    std::vector<Ref<FieldScreen>> screens;
    /// While the labels are looked at together, the boxes of the covers that are seen, found once for all of them
    /// when first asked for, and kept for the rest of the frame: a fight's numbers are many.
    std::optional<std::vector<SeenCover>> coverBoxes;
    std::int64_t coverFrame = -1;
    int batches = 0;

    /// The covers' boxes as found for this frame's batches; none outside them.
    const std::vector<SeenCover>* BatchedCovers();
    /// The camera's view, taken once for this frame's batches, which the camera does not move in; taken afresh outside
    /// them.
    const CameraView& ViewOf(const Camera& camera);
    CameraView view;
    const Camera* viewCamera = nullptr;
    std::int64_t viewFrame = -1;
    std::vector<Rect> riders;
    /// The signs to look at again as the riders move; kept between frames for its room.
    std::vector<FieldLabel*> signsToLookAt;
    /// The labels that give way, as drawn when they were last looked at together: of two that meet, as numbers over
    /// creatures that run together do, the later gives way.
    std::vector<std::pair<const FieldLabel*, Rect>> flying;
};

/// The upright box round a rectangle's corners, each taken to screen pixels.
template <class ToScreen>
std::optional<Rect> ScreenBox(const RectTransform& rect, ToScreen toScreen) {
    const Rect local = rect.LocalRect();
    const std::array<Vector2, 4> corners = {local.Min(), Vector2(local.Max().x, local.y), local.Max(),
                                            Vector2(local.x, local.Max().y)};
    Vector2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (const Vector2 corner : corners) {
        const std::optional<Vector2> pixel = toScreen(rect.TransformPoint(Vector3(corner, 0)));
        if (!pixel) return std::nullopt;
        low = glm::min(low, *pixel);
        high = glm::max(high, *pixel);
    }
    return Rect::FromCorners(low, high);
}

/// The upright box round a rectangle and the parts drawn beyond it, such as a picture that stands out of its
/// button's top, but not round a part that `IsApart` keeps for itself.
template <class ToScreen, class IsApart>
std::optional<Rect> ScreenBoxWithParts(const RectTransform& rect, ToScreen toScreen, IsApart isApart) {
    std::optional<Rect> box = ScreenBox(rect, toScreen);
    if (!box) return std::nullopt;
    for (const Transform* child : rect.Children()) {
        const SceneObject& part = child->GetObject();
        if (!part.IsActiveSelf() || isApart(part) || !dynamic_cast<const RectTransform*>(child)) continue;
        const auto partBox = ScreenBoxWithParts(static_cast<const RectTransform&>(*child), toScreen, isApart);
        if (!partBox) return std::nullopt;
        *box = Rect::FromCorners(glm::min(box->Min(), partBox->Min()), glm::max(box->Max(), partBox->Max()));
    }
    return box;
}

/// Whether the fades that it is under let it be seen.
bool IsSeen(const SceneObject& object) {
    constexpr float FAINTEST = 0.1f;
    float alpha = 1;
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
        if (const auto* canvas = node->GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    }
    return alpha >= FAINTEST;
}

bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

}  // namespace

ENGINE_REGISTER(FieldLabelCover)
ENGINE_REGISTER(FieldLabel)
ENGINE_REGISTER(FieldScreen)
ENGINE_REGISTER(GivesWayToScreens)

namespace {

/// Where a cover that is seen stands, in pixels from the lower left.
std::optional<Rect> CoverBox(const FieldLabelCover& cover) {
    // The overlay's positions are pixels already.
    const auto onOverlay = [](Vector3 world) -> std::optional<Vector2> { return Vector2(world); };
    // A part that is a cover of its own, such as the counter over a button, answers for itself. Parts that are not
    // seen, such as a counter's flying icons parked off the screen, and bare points, such as the place where they
    // burst from, cover nothing.
    return ScreenBoxWithParts(cover.GetRectTransform(), onOverlay, [&](const SceneObject& part) {
        const bool isBarePoint = part.GetRectTransform().Size() == Vector2(0) && part.GetTransform().Children().empty();
        return part.GetComponent<FieldLabelCover>() != nullptr || isBarePoint || !IsSeen(part);
    });
}

/// Where the covers that can be seen stand, other than those in `apart`.
std::vector<SeenCover> SeenCoverBoxes(const std::vector<Ref<FieldLabelCover>>& covers, const SceneObject* apart) {
    std::vector<SeenCover> boxes;
    for (const Ref<FieldLabelCover>& cover : covers) {
        if (!cover || !IsSeen(cover->GetObject())) continue;
        const auto isApart = [&] {
            for (const SceneObject* node = &cover->GetObject(); apart && node; node = node->Parent()) {
                if (node == apart) return true;
            }
            return false;
        };
        if (isApart()) continue;
        if (const std::optional<Rect> box = CoverBox(*cover)) boxes.push_back({*box, cover->IsOnlyForRiders()});
    }
    return boxes;
}

void State::AfterLateUpdate() {
    const FieldLabelCover::Batch batch;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) labels[i]->Refresh();
    }
}

}  // namespace

const std::vector<SeenCover>* State::BatchedCovers() {
    if (batches == 0) return nullptr;
    if (!coverBoxes || coverFrame != Time::Frame()) {
        coverBoxes = SeenCoverBoxes(covers, nullptr);
        coverFrame = Time::Frame();
    }
    return &*coverBoxes;
}

const CameraView& State::ViewOf(const Camera& camera) {
    const bool isBatched = batches > 0;
    if (!isBatched || viewCamera != &camera || viewFrame != Time::Frame()) {
        view = camera.View();
        viewCamera = &camera;
        viewFrame = isBatched ? Time::Frame() : -1;
    }
    return view;
}

FieldLabelCover::Batch::Batch() {
    ++Global<State>().batches;
}

FieldLabelCover::Batch::~Batch() {
    --Global<State>().batches;
}

bool FieldLabelCover::IsAnyOver(const Rect& pixels, const SceneObject* apart, bool isRider) {
    State& state = Global<State>();
    const auto meets = [&](const SeenCover& cover) {
        return (isRider || !cover.onlyRiders) && Meet(cover.box, pixels);
    };
    if (const std::vector<SeenCover>* boxes = apart ? nullptr : state.BatchedCovers())
        return std::ranges::any_of(*boxes, meets);
    return std::ranges::any_of(SeenCoverBoxes(state.covers, apart), meets);
}

std::optional<Vector2> FieldLabelCover::ShiftClear(const Rect& pixels, const Rect& within,
                                                   std::span<const Rect> alsoClearOf) {
    State& state = Global<State>();
    std::vector<SeenCover> fresh;
    const std::vector<SeenCover>* batched = state.BatchedCovers();
    if (!batched) fresh = SeenCoverBoxes(state.covers, nullptr);
    std::vector<Rect> boxes;
    for (const SeenCover& cover : batched ? *batched : fresh) {
        if (!cover.onlyRiders) boxes.push_back(cover.box);
    }
    boxes.insert(boxes.end(), alsoClearOf.begin(), alsoClearOf.end());
    const auto isClear = [&](Vector2 by) {
        const Rect moved(pixels.x + by.x, pixels.y + by.y, pixels.width, pixels.height);
        return moved.x >= within.x && moved.y >= within.y && moved.Max().x <= within.Max().x &&
               moved.Max().y <= within.Max().y &&
               std::ranges::none_of(boxes, [&](const Rect& box) { return Meet(box, moved); });
    };
    if (isClear(Vector2(0))) return Vector2(0);
    // It can only come to rest against a cover's edge: each way it may go is to just past one, across or up and down.
    std::vector<float> across = {0}, upAndDown = {0};
    for (const Rect& box : boxes) {
        across.insert(across.end(), {box.Max().x - pixels.x, box.x - pixels.Max().x});
        upAndDown.insert(upAndDown.end(), {box.Max().y - pixels.y, box.y - pixels.Max().y});
    }
    across.insert(across.end(), {within.x - pixels.x, within.Max().x - pixels.Max().x});
    upAndDown.insert(upAndDown.end(), {within.y - pixels.y, within.Max().y - pixels.Max().y});
    std::optional<Vector2> nearest;
    for (const float x : across) {
        for (const float y : upAndDown) {
            const Vector2 by(x, y);
            if ((!nearest || glm::length(by) < glm::length(*nearest)) && isClear(by)) nearest = by;
        }
    }
    return nearest;
}

void FieldLabelCover::OnEnable() {
    Global<State>().covers.emplace_back(this);
}

void FieldLabelCover::OnDisable() {
    std::erase(Global<State>().covers, Ref<FieldLabelCover>(this));
}

void FieldLabel::Refresh() {
    // A label pinned to a spot of the field from the overlay, as a gate's sign or a hit's number is, stands in pixels
    // already.
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    const bool isOnOverlay = canvas && canvas->Root().IsOverlayRoot();
    const Camera* camera = Camera::Main();
    if (!camera && !isOnOverlay) {
        _box.reset();
        _drawnBox.reset();
        _isCoveredWhereItStands = false;
        return SetCovered(_isAway);
    }
    State& state = Global<State>();
    const CameraView* view = camera ? &state.ViewOf(*camera) : nullptr;
    const auto toScreen = [&](Vector3 world) -> std::optional<Vector2> {
        if (isOnOverlay) return Vector2(world);
        const Vector3 pixel = Camera::ScreenPointOf(*view, camera->PixelSize(), world);
        if (pixel.z <= 0) return std::nullopt;
        return Vector2(pixel);
    };
    const auto* sprite = canvas ? nullptr : GetComponent<SpriteRenderer>();
    const auto label = sprite && camera
                           ? ScreenBox(*sprite, *view, toScreen)
                           : ScreenBoxWithParts(GetRectTransform(), toScreen, [](const SceneObject&) { return false; });
    const auto isCut = [&] {
        const Rect screen(0, 0, static_cast<float>(Screen::Size().x), static_cast<float>(Screen::Size().y));
        return label->x < screen.x || label->y < screen.y || label->Max().x > screen.Max().x ||
               label->Max().y > screen.Max().y;
    };
    const auto meetsARider = [&] {
        return std::ranges::any_of(state.riders, [&](const Rect& rider) { return Meet(rider, *label); });
    };
    // What flies for a moment gives way to what stands for longer, and of two that fly, the later does.
    const auto givesWay = [&] {
        return meetsARider() || IsAnySignUnder(*label) || std::ranges::any_of(state.flying, [&](const auto& other) {
                   return other.first != this && Meet(other.second, *label);
               });
    };
    _box = label;
    const bool isRider = !_isSign;
    _isCoveredWhereItStands =
        label && (FieldLabelCover::IsAnyOver(*label, nullptr, isRider) || ((_isSign || _givesWay) && isCut()) ||
                  (_isSign && meetsARider()) || (_givesWay && givesWay()));
    SetCovered(_isAway || _isCoveredWhereItStands);
    _drawnBox = _isCovered ? std::nullopt : label;
}

void FieldLabel::SetAway(bool isAway) {
    if (std::exchange(_isAway, isAway) == isAway) return;
    if (IsActiveAndEnabled()) Refresh();
}

void FieldLabel::SetRiders(std::span<const Rect> riders, std::span<FieldLabel* const> moved) {
    State& state = Global<State>();
    // A sign that a rider lay on or lies on now is looked at again before the numbers, which give way to signs.
    const auto meetsAny = [](const auto& boxes, const Rect& box) {
        return std::ranges::any_of(boxes, [&](const Rect& rider) { return Meet(rider, box); });
    };
    std::vector<FieldLabel*>& signs = state.signsToLookAt;
    signs.clear();
    for (const Ref<FieldLabel>& label : state.labels) {
        if (label && label->_isSign && label->_box &&
            (meetsAny(state.riders, *label->_box) || meetsAny(riders, *label->_box)))
            signs.push_back(label.Get());
    }
    state.riders.assign(riders.begin(), riders.end());
    const FieldLabelCover::Batch batch;
    for (FieldLabel* label : moved) label->Refresh();
    for (FieldLabel* label : signs) label->Refresh();
    state.flying.clear();
    for (std::size_t i = 0; i < state.labels.size(); ++i) {
        FieldLabel* label = state.labels[i].Get();
        if (!label || !label->_givesWay) continue;
        label->Refresh();
        if (label->_drawnBox) state.flying.emplace_back(label, *label->_drawnBox);
    }
}

bool FieldLabel::IsAnySignUnder(const Rect& pixels) {
    return std::ranges::any_of(Global<State>().labels, [&](const Ref<FieldLabel>& label) {
        return label && label->_isSign && label->_drawnBox && Meet(*label->_drawnBox, pixels) &&
               IsSeen(label->GetObject());
    });
}

void FieldLabel::OnEnable() {
    Global<State>().labels.emplace_back(this);
    // A sign shown after the frame's look at the labels, as a giver's mark is when its quest changes, is looked at
    // before it is drawn. What rides is looked at with the riders, and the numbers come and go too often for this.
    if (_isSign) Refresh();
}

void FieldLabel::OnDisable() {
    std::erase(Global<State>().labels, Ref<FieldLabel>(this));
    _isAway = false;
    _isCoveredWhereItStands = false;
    _box.reset();
    _drawnBox.reset();
    SetCovered(false);
}

void FieldLabel::SetCovered(bool isCovered) {
    HideOwnCanvas(*this, _isCovered, isCovered);
}

bool FieldScreen::IsAnyUp() {
    return std::ranges::any_of(Global<State>().screens,
                               [](const Ref<FieldScreen>& screen) { return screen && IsSeen(screen->GetObject()); });
}

const RectTransform* FieldScreen::NoticeBand() {
    const FieldScreen* front = nullptr;
    int frontmost = std::numeric_limits<int>::min();
    for (const Ref<FieldScreen>& screen : Global<State>().screens) {
        if (!screen || !screen->_noticeBand || !IsSeen(screen->GetObject())) continue;
        const int order = DrawingOrder(screen->GetObject());
        // On one canvas, a presentation within a screen stands in front of it.
        if (order < frontmost || (order == frontmost && !screen->GetTransform().IsChildOf(front->GetTransform())))
            continue;
        frontmost = order;
        front = screen.Get();
    }
    return front ? front->_noticeBand.Get() : nullptr;
}

void FieldScreen::OnEnable() {
    Global<State>().screens.emplace_back(this);
}

void FieldScreen::OnDisable() {
    std::erase(Global<State>().screens, Ref<FieldScreen>(this));
}

void GivesWayToScreens::LateUpdate() {
    if (_onlyToThoseOver)
        SetHidden(ModalDim::IsAnyUpOver(GetObject()));
    else
        SetHidden(_onlyToPopups ? ModalDim::IsAnyUp() : FieldScreen::IsAnyUp());
}

void GivesWayToScreens::OnDisable() {
    SetHidden(false);
}

void GivesWayToScreens::SetHidden(bool isHidden) {
    HideOwnCanvas(*this, _isHidden, isHidden);
}

}  // namespace Quillane
