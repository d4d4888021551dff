/*
 * Shapes an image as one rectangle, as the shown parts of its sprite or as nine cells around its
 * borders. The result is then cut by planes if the fill amount is below one. An image with nothing
 * to show leaves its mesh empty.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"

namespace Engine {
namespace {

/// The plane through `point` that keeps the side to which `inwards` points.
Vector4 PlaneThrough(Vector2 point, Vector2 inwards) {
    // The distance is zero at `point` and grows along `inwards`, the form that `ClipQuads`
    // expects.
    return {inwards, 0, -glm::dot(inwards, point)};
}

/// Keeps the sector that runs `sweep` degrees clockwise from `start`, where 0 is straight up.
std::vector<DrawVertex> CutSector(std::span<const DrawVertex> corners, Vector2 center, float start, float sweep) {
    const auto clockwiseOf = [&](float angle) {
        // Angle 0 gives the direction (1, 0), which keeps the right half; 90 gives (0, -1), which
        // keeps the lower half.
        return PlaneThrough(center, {std::cos(angle * Math::DEG_TO_RAD), -std::sin(angle * Math::DEG_TO_RAD)});
    };
    std::vector<DrawVertex> sector;
    // Two planes enclose half a turn at most.
    for (float done = 0; done < sweep; done += 180) {
        // A sweep of 270 takes two passes, 0 to 180 and 180 to 270 past the start. `ClipQuads`
        // appends, so both gather in `sector`.
        std::vector<DrawVertex> half;
        ClipQuads(corners, clockwiseOf(start + done), half);
        ClipQuads(half, -clockwiseOf(start + std::min(sweep, done + 180)), sector);
    }
    return sector;
}

}  // namespace

ENGINE_REGISTER(Image)

void Image::SetSprite(const Asset<Sprite>& sprite) {
    // `Change` has marked the mesh already; this also marks the layout, since another sprite may
    // have another size.
    if (Change(_sprite, sprite)) OnContentChanged();
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = GetRectTransform();
    // Stretching anchors would change the size again with the parent's.
    const Vector2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(NativeSize());
}

Vector2 Image::NativeSize() const {
    return _sprite ? _sprite->Size() : Vector2(0);
}

Rect Image::DrawnRect() const {
    const Rect rect = LocalRect();
    if (!_keepAspect || !_sprite) return rect;
    // A 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2; the smaller one gives 100 by
    // 100, centred.
    const Vector2 ratio = rect.Size() / NativeSize();
    const Vector2 half = NativeSize() * std::min(ratio.x, ratio.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::BuildMesh(UIMesh& mesh) {
    const Rect rect = DrawnRect();
    if (rect.width <= 0 || rect.height <= 0 || _amount <= 0 || Alpha() <= 0) return;
    mesh.state.blend = _blend;
    if (_sprite) {
        AddSprite(mesh, rect);
    } else {
        mesh.AddRect(rect, {}, {.color = GetColor()});
    }
    if (_amount < 1) CutToAmount(mesh, rect);
}

void Image::AddSprite(UIMesh& mesh, const Rect& rect) const {
    const Sprite::Region& region = _sprite->GetRegion();
    mesh.state.texture = region.texture;
    // Fading by ancestors is not known here; the batcher accounts for it later.
    mesh.state.isOpaque = region.isOpaque && _blend == BlendMode::Alpha && GetColor().a >= 1;

    const SpriteBorder& border = _sprite->Border();
    if (border == SpriteBorder{} && !region.shownParts.empty()) {
        // Parts are fractions of the whole, so the same part picks matching areas of the rectangle
        // and of the texture.
        const auto within = [](const Rect& whole, const Rect& part) {
            return Rect::FromCorners(whole.Min() + part.Min() * whole.Size(), whole.Min() + part.Max() * whole.Size());
        };
        for (const Rect& part : region.shownParts) {
            mesh.AddRect(within(rect, part), within(region.uv, part), {.color = GetColor()});
        }
        return;
    }
    const Vector2 low(border.left, border.bottom);
    const Vector2 high(border.right, border.top);
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    float scale = _borderScale;
    for (const int axis : {0, 1}) {
        const float total = low[axis] + high[axis];
        // Borders of 30 and 30 across a width of 40 give at most 2 / 3. An axis without borders is
        // passed over, which also avoids dividing by zero.
        if (total > 0) scale = std::min(scale, rect.Size()[axis] / total);
    }
    // `unit` turns border lengths into the measure of `whole`. A border of 8 on a sprite 64 wide
    // that spans 0.5 of the texture is 0.0625 there.
    const auto cuts = [&](const Rect& whole, Vector2 unit) {
        return std::array{whole.Min(), whole.Min() + low * unit, whole.Max() - high * unit, whole.Max()};
    };
    const auto places = cuts(rect, Vector2(scale));
    const auto uvs = cuts(region.uv, region.uv.Size() / NativeSize());

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const Rect place = cell(places);
            // Absent borders, or a middle squeezed out by them, leave cells without area.
            if (place.width > 0 && place.height > 0) mesh.AddRect(place, cell(uvs), {.color = GetColor()});
        }
    }
}

void Image::CutToAmount(UIMesh& mesh, const Rect& rect) const {
    // The corners are moved out first because the cuts append to `mesh.corners` while reading the
    // old ones.
    const std::vector<DrawVertex> whole = std::exchange(mesh.corners, {});
    const auto cutAlong = [&](Vector2 growth) {
        // For an amount of 0.25 growing right, the front lies a quarter of the width from the left
        // edge, and the side behind it stays.
        const Vector2 front = rect.Center() + growth * rect.Size() * (_amount - 0.5f);
        ClipQuads(whole, PlaneThrough(front, -growth), mesh.corners);
    };
    const float sweep = _amount * 360;
    switch (_fill) {
        case EFill::Right: cutAlong({1, 0}); break;
        case EFill::Left: cutAlong({-1, 0}); break;
        case EFill::Up: cutAlong({0, 1}); break;
        case EFill::Down: cutAlong({0, -1}); break;
        case EFill::Clockwise: mesh.corners = CutSector(whole, rect.Center(), _startAngle, sweep); break;
        // The sector ends at the start angle instead: a quarter from 0 runs clockwise from -90 to
        // 0, the upper left.
        case EFill::CounterClockwise: mesh.corners = CutSector(whole, rect.Center(), _startAngle - sweep, sweep); break;
    }
}

}  // namespace Engine
