/*
 * Keeps unowned pointers to what can be seen and turns them into frames on demand. A frame gathers
 * the overlays first, then draws the cameras with a target texture, then those of the screen, and
 * lays the overlays on top. The painter, the camera pass and the screen's framebuffer are made
 * when first needed and can be dropped between frames, since the lists alone are enough to make
 * them again.
 */
#include "engine/render/render_world.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/graphics_memory.h"
#include "engine/render/passes/camera_pass.h"
#include "engine/render/passes/painter.h"
#include "engine/render/passes/static_scenery.h"

namespace Engine {

RenderWorld::RenderWorld() : System(ESystemOrder::Render), _scenery(std::make_unique<StaticScenery>()) {}

RenderWorld::~RenderWorld() = default;

void RenderWorld::Add(Camera& camera) {
    // Inserting behind cameras of equal order keeps those in the order they were added: with
    // orders 0, 0 and 2 present, another 0 goes in at index 2.
    _cameras.insert(std::ranges::upper_bound(_cameras, camera.Order(), {}, &Camera::Order), &camera);
}

void RenderWorld::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

void RenderWorld::Add(MeshRenderer& renderer) {
    // Only what is both static and solid is merged into the scenery; a static renderer with any
    // other material is drawn from the moving list.
    if (renderer.IsStatic() && renderer.SharedMaterial()->IsSolid()) {
        _scenery->Add(renderer);
    } else {
        _moving.push_back(&renderer);
    }
}

void RenderWorld::Remove(MeshRenderer& renderer) {
    // The lists are searched rather than the renderer asked where it belongs, because `DrawCamera`
    // may have carried it from the scenery to the moving list since it was added.
    if (!_scenery->Remove(renderer)) std::erase(_moving, &renderer);
}

void RenderWorld::Add(IWorldDrawable& drawable) {
    _drawables.push_back(&drawable);
}

void RenderWorld::Remove(IWorldDrawable& drawable) {
    std::erase(_drawables, &drawable);
}

void RenderWorld::Add(IOverlay& overlay) {
    _overlays.push_back(&overlay);
}

void RenderWorld::Remove(IOverlay& overlay) {
    std::erase(_overlays, &overlay);
}

void RenderWorld::DrawFrame() {
    if (_screen && !_screen->Alive()) ReleaseGraphics();  // The context was lost: all must be made again.
    _stats = {};
    // The overlays go first, so that cameras whose picture they hide need not draw it.
    _overlayList.Clear();
    bool isScreenCovered = false;
    std::optional<Color> ground;
    for (IOverlay* overlay : _overlays) {
        const bool isFirst = _overlayList.Empty();
        overlay->DrawOverlay(_overlayList);
        isScreenCovered = isScreenCovered || overlay->CoversScreen();
        if (!overlay->Ground()) continue;
        ground = overlay->Ground();
        // An overlay with a ground that comes first has nothing below it to drop. Otherwise the
        // list is emptied and the overlay, whose own triangles went with the rest, draws itself
        // again. With overlays A, B and C of which B has a ground, the list holds A, then A and B,
        // then B alone, and ends as B and C.
        if (isFirst) continue;
        // What the overlays before it drew lies below its ground, which is not drawn over them.
        _overlayList.Clear();
        overlay->DrawOverlay(_overlayList);
    }
    _worldRested = isScreenCovered;

    // These go before the screen, so that whatever shows their textures there gets this frame's
    // picture. They are drawn even when an overlay covers the screen.
    for (const Camera* camera : _cameras) {
        if (camera->TargetTexture()) DrawToTexture(*camera);
    }

    const Vector2Int size = Screen::Size();
    const bool isIntoWindow = _windowLeft && Gl::Framebuffer::DrawsIntoWindow();
    // The framebuffer is kept from frame to frame and replaced only when its size, its place in
    // the window or the choice between window and buffer has changed.
    if (!_screen || _screen->Width() != size.x || _screen->Height() != size.y || _screen->IsWindow() != isIntoWindow ||
        (isIntoWindow && _screen->Left() != *_windowLeft)) {
        _screen = isIntoWindow ? std::make_unique<Gl::Framebuffer>(size.x, size.y, *_windowLeft)
                               : std::make_unique<Gl::Framebuffer>(size.x, size.y);
    }
    const Camera* first = Camera::Main();
    if (first && !isScreenCovered) {
        _screen->BeginWorld();
        for (const Camera* camera : _cameras) {
            if (camera->TargetTexture()) continue;
            // The main camera falls back to black when it has no background; the others pass on
            // theirs as it is, even when it is empty.
            _screen->Clear(camera == first ? camera->Background().value_or(Color::Black()) : camera->Background());
            DrawCamera(*camera, *_screen);
        }
        _screen->EndWorld();
        _screen->BeginFlat();
    } else {
        _screen->BeginFlat();
        if (ground) {
            _screen->Clear(*ground);
        } else if (isScreenCovered) {
            _screen->Discard();  // The overlay begins with an opaque sheet that is drawn over every pixel.
        } else {
            _screen->Clear(Color::Black());
        }
    }

    GetPainter().BeginOverlay(size);
    GetPainter().DrawFlat(_overlayList);
    GraphicsMemory::Current()->EndFrame();
}

void RenderWorld::DrawToTexture(const Camera& camera) {
    Gl::Framebuffer& surface = camera.TargetTexture()->Surface();
    surface.BeginWorld();
    // Without a background the texture starts out clear rather than black, so what lies behind it
    // shows wherever the camera draws nothing.
    surface.Clear(camera.Background().value_or(Color::Clear()));
    DrawCamera(camera, surface);
    surface.EndWorld();
}

void RenderWorld::DrawFlatInto(Gl::Framebuffer& picture, Vector2Int low, const DrawList& list) {
    picture.BeginFlat();
    picture.Clear(Color::Clear());
    GetPainter().BeginOverlay({picture.Width(), picture.Height()}, low);
    GetPainter().DrawFlat(list);
}

Bitmap RenderWorld::Screenshot() {
    // Drawing first also ensures that there is a framebuffer to read, even if no frame was drawn
    // before.
    DrawFrame();
    return _screen->Read();
}

void RenderWorld::Draw() {
    if (_drawsEveryFrame) DrawFrame();
}

void RenderWorld::Pause(bool isPaused) {
    // Nothing is to be done on resuming, as `DrawFrame` and the getters make whatever is absent.
    if (!isPaused) return;
    ReleaseGraphics();
    // The driver keeps a good deal for a context of its own, compiled shaders among it; and a phone may take the
    // context anyway. Either way the next frame drawn opens a new one and makes all again.
    Gl::Context::LoseCurrent();
}

void RenderWorld::ReleaseGraphics() {
    // The pass goes before the painter that it was built with.
    _pass.reset();
    _painter.reset();
    _screen.reset();
    _scenery->Release();
    GraphicsMemory::Current()->ReleaseAll();
}

Painter& RenderWorld::GetPainter() {
    if (!_painter) _painter = std::make_unique<Painter>(_stats);
    return *_painter;
}

void RenderWorld::DrawCamera(const Camera& camera, const Gl::Framebuffer& target) {
    if (!_pass) _pass = std::make_unique<CameraPass>(GetPainter());
    // This must come before the pass draws: renderers that the scenery gives up are then drawn
    // from the moving list in this same frame, and stay there for later ones.
    for (MeshRenderer* renderer : _scenery->ReleaseMoved()) _moving.push_back(renderer);
    _pass->Draw(camera.View(), _moving, *_scenery, _drawables, target.IsWorldUpsideDown());
}

}  // namespace Engine
