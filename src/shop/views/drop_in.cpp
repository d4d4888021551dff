/*
 * Plays the opening of a screen frame by frame, as a coroutine that owns copies of its arguments.
 */
#include "shop/views/drop_in.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr float DROP_HEIGHT = 200;
/// The share of the drop after which the leaves begin to swing.
constexpr float LEAF_DELAY = 0.75f;

}  // namespace

Routine Co_DropIn(Ref<RectTransform> top, std::vector<Ref<CanvasGroup>> groups, std::vector<Ref<LeafDecoAni>> leaves,
                  Curve curve, float duration) {
    const auto pose = [&](float drop, float alpha) {
        top->SetAnchoredPosition({0, Math::Lerp(DROP_HEIGHT, 0.0f, drop)});
        for (CanvasGroup* group : groups) group->SetAlpha(alpha);
    };

    pose(0, 0);
    for (LeafDecoAni* leaf : leaves) leaf->Init();
    co_await NextFrame();

    // The leaves start a frame after the first pose, because they ignore the call while inactive.
    // A duration of 0.25 delays them by 0.1875 seconds.
    for (LeafDecoAni* leaf : leaves) leaf->ShowAppearAnimation(duration * LEAF_DELAY);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        pose(curve.Evaluate(elapsed / duration), elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends without posing at exactly 1, so the end pose is set here. A duration of 0
    // comes straight to it.
    pose(1, 1);
}

}  // namespace Tarnwick
