/*
 * Measures how a body appears to the main camera by drawing the world into a texture and comparing
 * pictures pixel by pixel. Each measurement gives the camera a target of its own pixel size, takes
 * its pictures, and sets the target back to null before it counts. The picture of the body alone,
 * over a clear background, serves as the mask: pixels with alpha 0 there are left out. What is
 * switched between two pictures, be it the keepers, the meshes or the other drawables, decides
 * what their difference means.
 */
#include "support/sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_world.h"
#include "engine/render/seen_through.h"

namespace Testing {
namespace {

using namespace Engine;

/// Less would count the dithering of the multisampled edges.
constexpr int LEAST_CHANGE = 24;
/// One that no content names.
constexpr int SPARE_LAYER = 31;

/// What sets a silhouette apart from the surface that hides the body: a step in lightness, out of 255, or else a change
/// of colour as large as that from blue to red. A pale tint of a pale surface reads as its shading.
constexpr int LEAST_LIGHTNESS_STEP = 40;
constexpr int LEAST_HUE_CHANGE = 200;
/// Shading and the lack of it, but not another colour.
constexpr int MOST_CHANGE_AS_ITSELF = 120;

// The weights add up to 10000, so white gives 255 and the result stays within 0 to 255, rounded
// down. Pure green gives 182, pure red 54 and pure blue 18.
int Lightness(Color32 c) {
    return (2126 * c.r + 7152 * c.g + 722 * c.b) / 10000;
}

// The sum over four channels, alpha included, so it runs from 0 to 1020. The thresholds above for
// a change are on this scale, not on that of a single channel.
int Change(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

bool Differ(Color32 a, Color32 b) {
    return Change(a, b) >= LEAST_CHANGE;
}

// Either test is enough. Pure red against pure blue is a step of only 36 in lightness, below 40,
// but a change of 510, so it stands out by its hue.
bool StandsOut(Color32 a, Color32 b) {
    return std::abs(Lightness(a) - Lightness(b)) >= LEAST_LIGHTNESS_STEP || Change(a, b) >= LEAST_HUE_CHANGE;
}

/// Where what stands in front lets the body show through it: the pixel is plainly nearer to the body drawn alone than
/// to what is there without the body.
bool ShowsThrough(Color32 seen, Color32 alone, Color32 unseen) {
    // The margin keeps a pixel about midway between the two from counting: at a change of 30 from
    // the body alone, it must be at least 54 from the picture without the body.
    return Change(seen, alone) + LEAST_CHANGE <= Change(seen, unseen);
}

/// The world as the camera sees it, drawn into a texture of the screen's size.
Bitmap DrawWorld(Camera& camera) {
    camera.Render();
    return camera.TargetTexture()->Pixels();
}

std::vector<MeshRenderer*> ShownMeshes(const SceneObject& body) {
    std::vector<MeshRenderer*> meshes;
    for (MeshRenderer* mesh : body.GetComponentsInChildren<MeshRenderer>()) {
        // Disabled meshes are left out, so that a caller who hides these and shows them again does
        // not switch on one that was off before.
        if (mesh->IsEnabled()) meshes.push_back(mesh);
    }
    return meshes;
}

/// The meshes alone, on a layer of their own, over a clear background, into the camera's target.
Bitmap DrawAlone(Camera& camera, std::span<MeshRenderer* const> meshes) {
    // The caller must have set the camera's target already, because the picture is read back from
    // it. Layers are noted in the order of the meshes, and given back by the same index.
    std::vector<int> layers;
    for (MeshRenderer* mesh : meshes) {
        layers.push_back(mesh->GetObject().Layer());
        mesh->GetObject().SetLayer(SPARE_LAYER);
    }
    const LayerMask cullingMask = camera.CullingMask();
    // The mask and the background belong to the camera that the game itself uses, so they are put
    // back as soon as the picture is taken.
    const std::optional<Color> background = camera.Background();
    camera.SetCullingMask(LayerMask::Of(SPARE_LAYER));
    camera.SetBackground(Color::Clear());
    const Bitmap alone = DrawWorld(camera);
    camera.SetCullingMask(cullingMask);
    camera.SetBackground(background);
    for (std::size_t i = 0; i < meshes.size(); ++i) meshes[i]->GetObject().SetLayer(layers[i]);
    return alone;
}

}  // namespace

std::vector<Vector2Int> DrawnPixelsOf(const SceneObject& body) {
    Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vector2Int size = camera->PixelSize();
    camera->SetTargetTexture(std::make_shared<RenderTexture>(size.x, size.y));
    const Bitmap alone = DrawAlone(*camera, ShownMeshes(body));
    camera->SetTargetTexture(nullptr);
    std::vector<Vector2Int> pixels;
    for (int y = 0; y < alone.Height(); ++y) {
        for (int x = 0; x < alone.Width(); ++x) {
            // Any alpha above 0 counts, so a pixel that the body covers only in part, at its edge,
            // is included.
            if (alone.At(x, y).a != 0) pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

std::optional<double> SilhouetteShareOf(const SceneObject& body) {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto keepers = body.GetComponentsInChildren<SeenThrough>();
    const auto keep = [&](bool isKept) {
        for (SeenThrough* keeper : keepers) keeper->SetEnabled(isKept);
    };
    const Vector2Int size = camera->PixelSize();
    camera->SetTargetTexture(std::make_shared<RenderTexture>(size.x, size.y));
    // The keepers go off first and on again for the second picture, so the function ends with them
    // enabled.
    keep(false);
    const Bitmap plain = DrawWorld(*camera);
    keep(true);
    const Bitmap kept = DrawWorld(*camera);
    const Bitmap alone = DrawAlone(*camera, ShownMeshes(body));
    camera->SetTargetTexture(nullptr);

    int covered = 0, changed = 0;
    for (std::size_t i = 0; i < alone.Pixels().size(); ++i) {
        if (alone.Pixels()[i].a == 0) continue;
        ++covered;
        // The first test finds the pixels that the keepers altered; the second drops those where
        // they brought out the body's own look. A change of 120 from the body alone is still its
        // look, 121 is a silhouette.
        changed += Differ(plain.Pixels()[i], kept.Pixels()[i]) &&
                   Change(kept.Pixels()[i], alone.Pixels()[i]) > MOST_CHANGE_AS_ITSELF;
    }
    if (covered == 0) return std::nullopt;
    return static_cast<double>(changed) / covered;
}

std::optional<Rect> DrawnBoxOf(const SceneObject& body) {
    const std::vector<Vector2Int> pixels = DrawnPixelsOf(body);
    if (pixels.empty()) return std::nullopt;
    Vector2Int low = pixels.front(), high = pixels.front();
    for (const Vector2Int pixel : pixels) {
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A pixel is named by its lower left corner, so the far corner needs one more: a single pixel
    // at (5, 7) gives a box from (5, 7) to (6, 8), not an empty one.
    return Rect::FromCorners(Vector2(low), Vector2(high + 1));
}

std::optional<Tone> ToneOf(const SceneObject& body) {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector2Int size = camera->PixelSize();
    camera->SetTargetTexture(std::make_shared<RenderTexture>(size.x, size.y));
    const Bitmap alone = DrawAlone(*camera, ShownMeshes(body));
    camera->SetTargetTexture(nullptr);

    // Squares reach 65025 a pixel, so 32 bits would overflow after some 33,000 white pixels.
    std::array<std::int64_t, 3> sum{};
    std::int64_t lightness = 0, squares = 0, covered = 0;
    for (const Color32& pixel : alone.Pixels()) {
        if (pixel.a < 255) continue;  // Edges are blended with the clear background.
        sum[0] += pixel.r;
        sum[1] += pixel.g;
        sum[2] += pixel.b;
        lightness += Lightness(pixel);
        squares += Lightness(pixel) * Lightness(pixel);
        ++covered;
    }
    if (covered == 0) return std::nullopt;
    const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / covered); };
    const double meanLightness = static_cast<double>(lightness) / covered;
    // The mean of the squares less the square of the mean gives the variance in a single pass.
    // Lightnesses of 100 and 140 give 14800 - 14400 = 400, and so a shading of 20. Rounding can
    // bring a flat colour slightly below zero, hence the clamp before the root.
    const double variance = static_cast<double>(squares) / covered - meanLightness * meanLightness;
    return Tone{Color32(mean(0), mean(1), mean(2)), std::sqrt(std::max(variance, 0.0))};
}

std::optional<Sight> LookAt(const SceneObject& body) {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const std::vector<MeshRenderer*> meshes = ShownMeshes(body);
    const auto show = [&](bool isShown) {
        for (MeshRenderer* mesh : meshes) mesh->SetEnabled(isShown);
    };

    const Vector2Int size = camera->PixelSize();
    camera->SetTargetTexture(std::make_shared<RenderTexture>(size.x, size.y));
    RenderWorld& world = Global<RenderWorld>();
    // A copy, because the drawables are taken out of the world below, and this list is what puts
    // them back.
    const std::vector<IWorldDrawable*> drawables(world.Drawables().begin(), world.Drawables().end());
    const Bitmap seen = DrawWorld(*camera);
    for (IWorldDrawable* drawable : drawables) world.Remove(*drawable);
    const Bitmap seenAmongMeshes = DrawWorld(*camera);
    show(false);
    const Bitmap unseenAmongMeshes = DrawWorld(*camera);
    // The drawables return before the last picture, since `unseen` is compared with `seen`, which
    // had them too. The two pictures between lack them, and are compared with each other.
    for (IWorldDrawable* drawable : drawables) world.Add(*drawable);
    const Bitmap unseen = DrawWorld(*camera);
    show(true);

    const Bitmap alone = DrawAlone(*camera, meshes);
    camera->SetTargetTexture(nullptr);

    int covered = 0;
    int shownAmongMeshes = 0;
    int shown = 0;
    int legible = 0;
    int asItself = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (alone.At(x, y).a == 0) continue;
            ++covered;
            const Color32 seenHere = seenAmongMeshes.At(x, y);
            const Color32 unseenHere = unseenAmongMeshes.At(x, y);
            const bool isShown = Differ(seenHere, unseenHere);
            shownAmongMeshes += isShown;
            // Both finer counts require `isShown`, so neither share can exceed `amongMeshes`. A
            // pixel is legible if it matches the body alone, stands out from what is there without
            // it, or shows the body through what is in front.
            legible += isShown && (!Differ(seenHere, alone.At(x, y)) || StandsOut(seenHere, unseenHere) ||
                                   ShowsThrough(seenHere, alone.At(x, y), unseenHere));
            asItself += isShown && Change(seenHere, alone.At(x, y)) <= MOST_CHANGE_AS_ITSELF;
            shown += Differ(seen.At(x, y), unseen.At(x, y));
        }
    }
    if (covered == 0) return std::nullopt;
    return Sight{.amongMeshes = static_cast<double>(shownAmongMeshes) / covered,
                 .amongAll = static_cast<double>(shown) / covered,
                 .legibleAmongMeshes = static_cast<double>(legible) / covered,
                 .asItselfAmongMeshes = static_cast<double>(asItself) / covered};
}

}  // namespace Testing
