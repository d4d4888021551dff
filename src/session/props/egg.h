#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Tarnwick {

/// An egg of the field: grown in a nest, carried by the dinosaur, pushed into a hatcher, and opened there.
class Egg : public Engine::Component {
public:
    static constexpr float MAX_PUSH_TIME = 0.8f;

    /// `id` is the number of an `EEggType`.
    void Init(int id);
    void OnGet();

    int ID() const { return _id; }
    /// True from the first crack until its draw has been shown.
    bool IsOpening() const { return _isOpening; }

    /// Flies in an arc to `targetTf` and stays its child. Ignored, callback and all, while it is already flying.
    void Push(Engine::Transform* targetTf, bool isWaitPushDone, std::function<void()> doneCallback = {});
    void PlayAnimReadyBorn();
    /// Hatches, grants what is inside, calls back and destroys itself.
    void PlayAnimBorn(std::function<void()> onBornDone);
    /// The last event of the hatching animation.
    void OnTriggerBornDone();

private:
    Engine::Routine Co_Push(Engine::Ref<Engine::Transform> target, bool isWaitPushDone,
                            std::function<void()> doneCallback);
    void ShowAnimatedModel(bool isAnimated);
    /// False if nothing could be granted, in which case `done` never runs.
    bool TryGrant(const std::function<void()>& done) const;
    void FinishOpening();

    Engine::Ref<Engine::SceneObject> _eggRootGO;
    Engine::Ref<Engine::SceneObject> _animEggRootGO;
    Engine::Ref<Engine::Animator> _anim;
    Engine::Curve _animCurvePush = Engine::Curve::EaseInOut(0, 0, 1, 1);
    int _id = -1;
    bool _isOpening = false;
    std::function<void()> _onBornDone;
    Engine::RoutineHandle _coPush;

    ENGINE_COMPONENT(Egg, Engine::Component, _eggRootGO, _animEggRootGO, _anim, _animCurvePush, OnTriggerBornDone)
};

}  // namespace Tarnwick
