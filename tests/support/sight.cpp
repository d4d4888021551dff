#include "support/sight.h"

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

namespace Testing {
namespace {

using namespace Engine;

/// Less would count the dithering of the multisampled edges.
constexpr int LEAST_CHANGE = 24;

bool Differ(Color32 a, Color32 b) {
    const int change = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    return change >= LEAST_CHANGE;
}

/// The world as the camera sees it, drawn into a texture of the screen's size.
Bitmap DrawWorld(Camera& camera) {
    camera.Render();
    return camera.TargetTexture()->Pixels();
}

}  // namespace

std::optional<double> SeenShare(const SceneObject& body) {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::vector<MeshRenderer*> meshes;
    LayerMask bodyLayers;
    for (MeshRenderer* mesh : body.GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->IsEnabled()) continue;
        meshes.push_back(mesh);
        bodyLayers = bodyLayers | LayerMask::Of(mesh->GetObject().Layer());
    }
    const auto show = [&](bool isShown) {
        for (MeshRenderer* mesh : meshes) mesh->SetEnabled(isShown);
    };

    const Vector2Int size = camera->PixelSize();
    camera->SetTargetTexture(std::make_shared<RenderTexture>(size.x, size.y));
    const Bitmap seen = DrawWorld(*camera);
    show(false);
    const Bitmap unseen = DrawWorld(*camera);

    // Alone, the body is drawn over a background that nothing else on its layers changes.
    const LayerMask layers = camera->CullingMask();
    const std::optional<Color> background = camera->Background();
    camera->SetCullingMask(bodyLayers);
    camera->SetBackground(Color::Clear());
    const Bitmap empty = DrawWorld(*camera);
    show(true);
    const Bitmap alone = DrawWorld(*camera);
    camera->SetCullingMask(layers);
    camera->SetBackground(background);
    camera->SetTargetTexture(nullptr);

    int covered = 0;
    int shown = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (!Differ(alone.At(x, y), empty.At(x, y))) continue;
            ++covered;
            if (Differ(seen.At(x, y), unseen.At(x, y))) ++shown;
        }
    }
    if (covered == 0) return std::nullopt;
    return static_cast<double>(shown) / covered;
}

}  // namespace Testing
