/*
 * Draws one flat, tinted quad under an object, with a soft disc painted in code as its texture.
 * Center gives the middle and Reach the half-extents; both Draw and DrawBounds build on them, so
 * the bounds follow what is drawn.
 */
#include "engine/render/blob_shadow.h"

#include "engine/core/global.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"

namespace Engine {
namespace {

constexpr float LIFT = 0.05f;  // Clear of the ground and of what is painted on it.
constexpr float SHRINK_PER_UNIT_OF_HEIGHT = 0.12f;
constexpr float BURIED_DEPTH = 1.0f;  // What sinks takes its shadow with it.

constexpr int SIDE = 64;

Bitmap PaintBlob() {
    Bitmap blob(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Measured from the texel's centre, in units where the picture's edge is at 1. The
            // outermost texels lie at 0.984, past the 0.98 where the fade ends, so the quad's
            // border stays invisible.
            const float fromCenter = glm::length((Vector2(x, y) + 0.5f) * (2.0f / SIDE) - 1.0f);
            blob.At(x, y) = Color::White().WithAlpha(1.0f - glm::smoothstep(0.6f, 0.98f, fromCenter));
        }
    }
    return blob;
}

struct BlobTexture {
    std::shared_ptr<const Texture> texture = std::make_shared<Texture>(SIDE, SIDE, PaintBlob);
};

}  // namespace

ENGINE_REGISTER(BlobShadow)

Bounds BlobShadow::DrawBounds() const {
    // The length of the half-extents is the distance to a corner, so the bounds hold the quad
    // however it is turned.
    return Bounds::Around(Center(), glm::length(Reach()));
}

void BlobShadow::Draw(const CameraView&, DrawList& list) {
    Vector3 ahead = Math::Normalize(Math::Flat(GetTransform().Forward()));
    // An object that points straight up or down has no heading on the ground; without a substitute
    // the quad would collapse.
    if (ahead == Math::ZERO) ahead = Math::FORWARD;
    const Vector3 right(ahead.z, 0.0f, -ahead.x);
    const Vector3 center = Center();
    const Vector2 reach = Reach();

    const auto corner = [&](float x, float z) {
        return DrawVertex{center + right * (x * reach.x) + ahead * (z * reach.y), Vector2(x, z) * 0.5f + 0.5f, _color};
    };
    list.AddQuads({.texture = Global<BlobTexture>().texture},
                  std::array{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

Vector3 BlobShadow::Center() const {
    const Vector3 center = GetTransform().TransformPoint({_offset.x, 0.0f, _offset.y});
    return {center.x, (_onGround ? 0.0f : center.y) + LIFT, center.z};
}

Vector2 BlobShadow::Reach() const {
    const Vector3 scale = GetTransform().WorldScale();
    const float height = _onGround ? GetTransform().Position().y : 0.0f;
    // Both branches give 1 at height 0, so the size doesn't jump there. A height of 5 gives 1 /
    // 1.6 = 0.625, and -0.25 gives 0.75.
    const float share = height < 0.0f ? Math::Clamp01(1.0f + height / BURIED_DEPTH)
                                      : 1.0f / (1.0f + height * SHRINK_PER_UNIT_OF_HEIGHT);
    // Halved because Draw's corners run from -1 to 1.
    return _size * Vector2(scale.x, scale.z) * (0.5f * share);
}

}  // namespace Engine
