#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/bitmap.h"
#include "engine/render/drawable.h"
#include "engine/render/render_stats.h"

namespace Engine {

class Camera;
class CameraPass;
class MeshRenderer;
class Painter;
class StaticScenery;

namespace Gl {
class Framebuffer;
}

/// Everything that can be seen, and the drawing of frames from it. Until a frame is asked for it only keeps lists, and
/// needs no graphics card.
class RenderWorld : public System {
public:
    RenderWorld();
    ~RenderWorld() override;

    // Whatever is added must be removed before it is destroyed.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(IWorldDrawable& drawable);
    void Remove(IWorldDrawable& drawable);
    void Add(IOverlay& overlay);
    void Remove(IOverlay& overlay);

    /// The enabled cameras, in rising order.
    std::span<Camera* const> Cameras() const { return _cameras; }
    /// In the order in which they were added.
    std::span<IWorldDrawable* const> Drawables() const { return _drawables; }

    /// From now on every frame is drawn; a window asks for this.
    void DrawEveryFrame() { _drawsEveryFrame = true; }
    bool DrawsEveryFrame() const { return _drawsEveryFrame; }
    /// Frames are for a window in which the screen begins `left` pixels from the edge; where the driver allows, they
    /// are drawn straight into it.
    void DrawForWindow(int left) { _windowLeft = left; }
    /// Draws the cameras and the overlays as things stand now.
    void DrawFrame();
    void DrawToTexture(const Camera& camera);
    /// Draws flat triangles, laid out in the screen's pixels, into a picture of the screen's pixels from `low` on;
    /// what it held before is cleared away.
    void DrawFlatInto(Gl::Framebuffer& picture, Vector2Int low, const DrawList& list);
    /// Draws a frame and reads it back.
    Bitmap Screenshot();
    /// The last frame drawn, or null.
    const Gl::Framebuffer* Frame() const { return _screen.get(); }
    /// Of the last frame drawn.
    const RenderStats& Stats() const { return _stats; }
    /// Whether the cameras that draw to the screen rested in the last frame, because an overlay hid all of it.
    bool WorldRested() const { return _worldRested; }

    void Draw() override;
    /// A minimised application lets go of all that drawing holds and can make again; the next frame makes it.
    void Pause(bool isPaused) override;
    /// Lets go of the buffers, shaders and merged scenery here, and of every texture's copy on the graphics card.
    void ReleaseGraphics();

private:
    Painter& GetPainter();
    void DrawCamera(const Camera& camera, const Gl::Framebuffer& target);

    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _moving;
    std::unique_ptr<StaticScenery> _scenery;
    std::vector<IWorldDrawable*> _drawables;
    std::vector<IOverlay*> _overlays;

    bool _drawsEveryFrame = false;
    std::optional<int> _windowLeft;
    bool _worldRested = false;
    RenderStats _stats;
    DrawList _overlayList;
    std::unique_ptr<Painter> _painter;
    std::unique_ptr<CameraPass> _pass;
    std::unique_ptr<Gl::Framebuffer> _screen;
};

}  // namespace Engine
