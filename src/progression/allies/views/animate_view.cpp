/*
 * Plays a clip for its length as a routine, and lets a view hold one such routine at a time.
 */
#include "progression/allies/views/animate_view.h"

#include "engine/animation/clip_player.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

ENGINE_REGISTER(AnimatedView)

Engine::Routine AnimateViewExtension::Co_PlayClip(Engine::Ref<Engine::ClipPlayer> player, std::string clip,
                                                  std::function<void()> onUpdate) {
    if (!player->Play(clip)) {
        Engine::Log::Warning(Engine::Text::Format("{0}에 {1} 클립이 없습니다.", player->GetObject().Name(), clip));
        // Ends this routine alone; Co_Animate goes on to call done, so a missing clip does not
        // block what waits on it.
        co_return;
    }
    const float duration = player->ClipLength(clip);
    // With a clip of 1.0 seconds and frames of 0.4, onUpdate runs three times and the loop ends at
    // 1.2.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Engine::Time::Delta()) {
        co_await Engine::NextFrame();
        onUpdate();
    }
}

void AnimatedView::Animate(EAnimationType clip, std::function<void()> done) {
    AnimateViewExtension::Animate(this, clip, std::move(done));
}

void AnimatedView::SwapCoroutine(Engine::Routine routine) {
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coAnimate, std::move(routine));
}

}  // namespace Tarnwick
