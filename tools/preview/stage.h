#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/render_stats.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "preview/preview_options.h"

namespace Preview {

/// One finished picture.
struct Shot {
    std::string caption;
    Engine::Bitmap picture;
    Engine::RenderStats stats;
};

/// Puts one subject after another into an otherwise empty scene and takes its pictures.
class Stage {
public:
    /// `isSheet` makes the pictures small unless their size is given.
    Stage(Engine::Runtime& runtime, const PreviewOptions& options, bool isSheet)
        : _runtime(runtime), _options(options), _isSheet(isSheet) {}

    /// Throws std::runtime_error when the path leads to nothing that can be shown.
    std::vector<Shot> Shoot(const std::string& name, const std::string& path);

private:
    /// A place for the camera, and what to add to the caption.
    struct Viewpoint {
        std::string note;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };

    Engine::SceneObject& SetUp(const std::string& path);
    void Dress(Engine::SceneObject& subject) const;
    Engine::Vector2Int SizeFor(const Engine::SceneObject& subject) const;
    std::vector<Viewpoint> Viewpoints(const std::vector<Engine::Vector3>& points) const;
    Shot Take(const std::string& caption, const Viewpoint& viewpoint) const;
    void RunUntil(float seconds);
    void Strike();

    Engine::Runtime& _runtime;
    const PreviewOptions& _options;
    bool _isSheet;
    double _secondsRun = 0.0;
};

}  // namespace Preview
