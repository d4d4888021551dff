#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Canvas;
class Transform;
class UIElement;

/// A rectangle in the world, as the four planes that face inwards from its edges.
struct ClipBox {
    static constexpr int NONE = -1;

    std::array<Vector4, 4> planes;
    int outer = NONE;  ///< The box around this one.

    /// A box without area lets nothing through.
    static ClipBox Around(const Rect& rect, const Matrix4& toWorld);
    bool Contains(Vector3 point) const;
    bool operator==(const ClipBox&) const = default;
};

/// What an object's ancestors impose on it.
struct InheritedState {
    bool isShown = true;
    bool blocksHits = true;
    int order = 0;
    int clip = ClipBox::NONE;
    Color tint;
    float zoom = 1;  ///< With `shift`, how a press displaces the drawing; hits stay where they are.
    Vector3 shift{0};

    /// From an object's own space to where it is drawn.
    Matrix4 Displace(const Matrix4& toWorld) const;
    bool operator==(const InheritedState&) const = default;
};

/// A flat list, back to front, of what some canvases show at one moment. It must not outlive the frame's objects
/// except to be compared with a newer one.
class CanvasSurvey {
public:
    enum class EPurpose { Drawing, Hits };

    struct Item {
        UIElement* element;
        std::uint32_t poseVersion;
        InheritedState state;

        bool operator==(const Item&) const = default;
    };

    void Take(std::span<const Canvas* const> roots, EPurpose purpose);
    /// What a still's descendants show, for drawing, as if nothing above it tinted, clipped or moved them.
    void TakeBelow(const Transform& node);
    /// Narrows `state` to a box; for masks, while the survey is being taken.
    void AddClip(ClipBox box, InheritedState& state);

    bool IsForHits() const { return _purpose == EPurpose::Hits; }
    const std::vector<Item>& Items() const { return _items; }
    const std::vector<ClipBox>& Clips() const { return _clips; }
    /// Whether an opaque sheet over the whole screen hides all that was drawn before the overlay roots.
    bool CoversScreen() const { return _coversScreen; }
    /// The colour of that sheet if it is one plain colour; it is then left out of the items, and the screen is
    /// cleared to it instead.
    const std::optional<Color>& Ground() const { return _ground; }
    /// The front item under a point of the screen, or null.
    UIElement* FindAt(Vector2 pixel) const;

private:
    void Visit(const Transform& node, InheritedState state);

    EPurpose _purpose = EPurpose::Drawing;
    bool _coversScreen = false;
    std::optional<Color> _ground;
    bool _isBelowStill = false;  ///< Inside a still, a still is just a node.
    std::vector<Item> _items;
    std::vector<ClipBox> _clips;
    std::vector<UIElement*> _nodeElements;
};

}  // namespace Engine
