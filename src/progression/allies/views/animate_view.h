#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class ClipPlayer;
}  // namespace Engine

namespace Tarnwick {

/// A view that plays clips named after the values of `T`, one at a time.
template <class T>
class IAnimateView {
public:
    virtual ~IAnimateView() = default;

    virtual Engine::ClipPlayer* ViewAnimation() const = 0;
    /// Stops the view's running animation routine and starts this one.
    virtual void SwapCoroutine(Engine::Routine routine) = 0;
    virtual void OnEnterAnimate([[maybe_unused]] T clip) {}
    virtual void OnUpdateAnimate([[maybe_unused]] T clip) {}
    virtual void OnExitAnimate([[maybe_unused]] T clip) {}
};

namespace AnimateViewExtension {

/// Plays the clip and calls `onUpdate` in each of its frames. A clip that the player lacks is over at once.
Engine::Routine Co_PlayClip(Engine::Ref<Engine::ClipPlayer> player, std::string clip, std::function<void()> onUpdate);

template <class T>
Engine::Routine Co_Animate(IAnimateView<T>& view, T clip, std::function<void()> done) {
    view.OnEnterAnimate(clip);
    co_await Co_PlayClip(view.ViewAnimation(), Engine::EnumName(clip), [&] { view.OnUpdateAnimate(clip); });
    if (done) done();
    view.OnExitAnimate(clip);
}

/// Replaces the view's running clip, whose `done` then never comes.
template <class T>
void Animate(IAnimateView<T>* view, T clip, std::function<void()> done = {}) {
    if (!view) return Engine::Log::Error("animateView가 null입니다.");
    if (!view->ViewAnimation()) return Engine::Log::Error("animateView.ViewAnimation이 null입니다.");
    view->SwapCoroutine(Co_Animate(*view, clip, std::move(done)));
}

}  // namespace AnimateViewExtension

/// The clips of every animated view on the ally screen.
enum class EViewAnimationType : int { Default = 0, Show = 1, Hide = 2 };
ENGINE_ENUM(EViewAnimationType, Default, Show, Hide)

/// A view that stays active, and is shown and hidden by its clips alone.
class AnimatedView : public Quillane::UIBase, public IAnimateView<EViewAnimationType> {
public:
    using EAnimationType = EViewAnimationType;

    void Animate(EAnimationType clip, std::function<void()> done = {});

    Engine::ClipPlayer* ViewAnimation() const final { return ANI_Animation; }
    void SwapCoroutine(Engine::Routine routine) final;

private:
    Engine::Ref<Engine::ClipPlayer> ANI_Animation;
    Engine::RoutineHandle _coAnimate;

    ENGINE_COMPONENT(AnimatedView, Quillane::UIBase, ANI_Animation)
};

}  // namespace Tarnwick
