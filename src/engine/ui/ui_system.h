#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/render/drawable.h"
#include "engine/ui/drawing/canvas_batcher.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/text/font.h"

namespace Engine {

/// The overlay canvases' share of the frame: it keeps them on the screen, hands them the pointer and draws them, with
/// the debug labels on top. A run that draws nothing builds no triangles.
class UISystem final : public System, public IOverlay {
public:
    UISystem();
    ~UISystem() override;

    /// A canvas is forgotten when it is destroyed.
    void Add(Canvas& canvas);

    /// The front object that takes hits at a pixel, measured from the lower left; null if there is none.
    SceneObject* HitTest(Vector2 pixel);
    /// The overlay roots that are active, in the order in which they woke, as they stand.
    std::vector<const Canvas*> ActiveRoots() const;
    /// What the overlay canvases would draw now, back to front, leaving out whatever an opaque full-screen sheet hides.
    void SurveyDrawn(CanvasSurvey& survey);
    /// How often the overlay's triangles had to be made anew.
    int RebuildCount() const { return _rebuildCount; }

    /// Makes one more letter and one more picture ready before a screen asks for them; false once there are none left.
    /// A window does so in every frame, which mostly falls behind the loading screen.
    bool PrepareAhead();

    void BeginFrame() override;
    void BeforeDraw() override;
    void DrawOverlay(DrawList& list) override;
    /// A pause lets go of every graphic's triangles and the batches made of them, which the first frame back makes
    /// again.
    void Pause(bool isPaused) override;
    bool CoversScreen() const override { return _batcher.CoversScreen(); }
    std::optional<Color> Ground() const override { return _batcher.Ground(); }

private:
    /// The active overlay roots in the order in which they woke, fitted and laid out.
    std::vector<const Canvas*> PrepareRoots();

    std::vector<Ref<Canvas>> _canvases;
    PointerDispatcher _dispatcher;
    CanvasSurvey _hitSurvey;
    CanvasBatcher _batcher{true};
    int _rebuildCount = 0;
    char32_t _nextLetter = Font::FIRST_PLAIN_LETTER;
};

}  // namespace Engine
