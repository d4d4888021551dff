#include "engine/ui/drawing/canvas_survey.h"

#include <algorithm>
#include <ranges>

#include "engine/core/application.h"
#include "engine/render/color32.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/still.h"

namespace Engine {
namespace {

/// Many times faster than a `dynamic_cast`, and this is asked of every visible component in every frame.
bool IsUIElement(const Component& component) {
    const ComponentType* wanted = &UIElement::StaticType();
    for (const ComponentType* type = &component.GetType(); type; type = type->base) {
        if (type == wanted) return true;
    }
    return false;
}

/// Whether the rectangle of an element, as the survey found it, holds every pixel of the screen.
bool CoversScreen(const CanvasSurvey::Item& item) {
    if (item.state.tint.a < 1 || item.state.clip != ClipBox::NONE) return false;
    const UIElement& element = *item.element;
    const ClipBox box = ClipBox::Around(element.LocalRect(), item.state.Displace(element.GetTransform().WorldMatrix()));
    const Vector2 last = Vector2(Screen::Size()) - 0.5f;
    const Vector2 cornerPixels[] = {{0.5f, 0.5f}, {last.x, 0.5f}, {0.5f, last.y}, last};
    return std::ranges::all_of(cornerPixels, [&](Vector2 pixel) { return box.Contains({pixel, 0}); });
}

/// Whether it is a plain, opaque sheet over the whole screen.
bool IsOpaqueSheet(const CanvasSurvey::Item& item) {
    const ComponentType* type = &item.element->GetType();
    if (type == &Gradient::StaticType()) {
        return static_cast<const Gradient&>(*item.element).IsOpaque() && CoversScreen(item);
    }
    if (type != &Image::StaticType()) return false;
    auto& image = static_cast<Image&>(*item.element);
    if (image.Alpha() < 1 || image.FillAmount() < 1 || !CoversScreen(item)) return false;

    const bool wasStale = image.IsMeshStale();
    const UIMesh& mesh = image.GetMesh();
    // A picture counts when it is opaque all over and drawn as one rectangle, not kept to its aspect or in slices.
    const bool isSheet = !image.GetSprite() ||
                         (mesh.state.isOpaque && mesh.corners.size() == 4 && image.DrawnRect() == image.LocalRect());
    const BlendMode blend = mesh.state.blend;
    if (wasStale) image.MarkMeshStale();  // The batcher has yet to notice.
    return isSheet && blend == BlendMode::Alpha;
}

/// The colour of a sheet that is one plain colour, as its corners would have it.
std::optional<Color> PlainColourOf(const CanvasSurvey::Item& item) {
    if (&item.element->GetType() != &Image::StaticType()) return std::nullopt;
    const auto& image = static_cast<const Image&>(*item.element);
    if (image.GetSprite()) return std::nullopt;
    return Color32(Color32(image.GetColor()).ToColor() * item.state.tint).ToColor();
}

}  // namespace

ClipBox ClipBox::Around(const Rect& rect, const Matrix4& toWorld) {
    const Vector3 right = toWorld[0];
    const Vector3 up = toWorld[1];
    const Vector3 normal = glm::cross(right, up);
    ClipBox box;
    if (rect.width <= 0 || rect.height <= 0 || Math::SqrLength(normal) == 0) {
        box.planes.fill({0, 0, 0, -1});
        return box;
    }
    const Vector3 inFromLeft = glm::normalize(glm::cross(up, glm::normalize(normal)));
    const Vector3 inFromBottom = glm::normalize(glm::cross(glm::normalize(normal), right));
    const Vector3 low = toWorld * Vector4(rect.Min(), 0, 1);
    const Vector3 high = toWorld * Vector4(rect.Max(), 0, 1);
    const auto plane = [](Vector3 inwards, Vector3 point) { return Vector4(inwards, -glm::dot(inwards, point)); };
    box.planes = {plane(inFromLeft, low), plane(inFromBottom, low), plane(-inFromLeft, high),
                  plane(-inFromBottom, high)};
    return box;
}

bool ClipBox::Contains(Vector3 point) const {
    return std::ranges::all_of(planes, [&](const Vector4& plane) { return glm::dot(plane, Vector4(point, 1)) >= 0; });
}

Matrix4 InheritedState::Displace(const Matrix4& toWorld) const {
    if (zoom == 1) return toWorld;
    return {toWorld[0] * zoom, toWorld[1] * zoom, toWorld[2] * zoom, Vector4(Vector3(toWorld[3]) * zoom + shift, 1)};
}

void CanvasSurvey::Take(std::span<const Canvas* const> roots, EPurpose purpose) {
    _purpose = purpose;
    _isBelowStill = false;
    _items.clear();
    _clips.clear();
    _coversScreen = false;
    _ground.reset();
    for (const Canvas* root : roots) Visit(root->GetTransform(), {});
    const auto order = [](const Item& item) { return item.state.order; };
    if (!std::ranges::is_sorted(_items, {}, order)) std::ranges::stable_sort(_items, {}, order);

    // What lies behind such a sheet need not even be rasterised, which is much of the first frame after launch.
    if (IsForHits() || roots.empty() || !roots.front()->IsOverlayRoot()) return;
    const auto cover = std::find_if(_items.rbegin(), _items.rend(), IsOpaqueSheet);
    if (cover == _items.rend()) return;
    _coversScreen = true;
    // A sheet of one colour is the screen's ground: the screen is cleared to it, not cleared and drawn over.
    _ground = PlainColourOf(*cover);
    _items.erase(_items.begin(), _ground ? cover.base() : std::prev(cover.base()));
}

void CanvasSurvey::TakeBelow(const Transform& node) {
    _purpose = EPurpose::Drawing;
    _items.clear();
    _clips.clear();
    _coversScreen = false;
    _ground.reset();
    _isBelowStill = true;
    for (const Transform* child : node.Children()) Visit(*child, {});
    const auto order = [](const Item& item) { return item.state.order; };
    if (!std::ranges::is_sorted(_items, {}, order)) std::ranges::stable_sort(_items, {}, order);
}

void CanvasSurvey::AddClip(ClipBox box, InheritedState& state) {
    box.outer = state.clip;
    state.clip = static_cast<int>(_clips.size());
    _clips.push_back(box);
}

void CanvasSurvey::Visit(const Transform& node, InheritedState state) {
    const SceneObject& object = node.GetObject();
    if (!object.IsActiveInScene()) return;

    _nodeElements.clear();
    for (const auto& component : object.Components()) {
        if (IsUIElement(*component)) _nodeElements.push_back(static_cast<UIElement*>(component.get()));
    }
    for (const UIElement* element : _nodeElements) element->PassDown(state, *this);

    const bool isDrawing = !IsForHits();
    if (!state.isShown || (isDrawing ? state.tint.a <= 0 : !state.blocksHits)) return;
    Still* still = nullptr;
    for (UIElement* element : _nodeElements) {
        const bool counts = isDrawing ? element->AsGraphic() != nullptr : element->TakesHits();
        if (counts && element->IsEnabled()) _items.push_back({element, node.WorldVersion(), state});
        if (isDrawing && !_isBelowStill && &element->GetType() == &Still::StaticType() && element->IsEnabled()) {
            still = static_cast<Still*>(element);
        }
    }
    // A still shows its descendants in a picture of its own.
    if (still && still->Refresh()) return;
    for (const Transform* child : node.Children()) Visit(*child, state);
}

UIElement* CanvasSurvey::FindAt(Vector2 pixel) const {
    const Vector3 point(pixel, 0);
    for (const Item& item : _items | std::views::reverse) {
        const Matrix4& toWorld = item.element->GetTransform().WorldMatrix();
        bool isInside = ClipBox::Around(item.element->LocalRect(), toWorld).Contains(point);
        for (int clip = item.state.clip; isInside && clip != ClipBox::NONE; clip = _clips[clip].outer) {
            isInside = _clips[clip].Contains(point);
        }
        if (isInside) return item.element;
    }
    return nullptr;
}

}  // namespace Engine
