#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Tarnwick {

class CullableDectecter;
class Tracker;

/// What the session asks of the camera. See `Tracker` for the details; without one, nothing happens.
class CamController : public Engine::Component {
public:
    /// Starts hiding what is out of view.
    void Init();

    void ChangeTarget(Engine::Transform* target, bool immediately, std::function<void()> doneCallback = {});
    void ChangeTrackImmdiately(bool immediately);
    void SetRadius(float radius);
    /// Takes the distance that suits a dinosaur of this level.
    void SetRadiusByLevel(int level);
    void Shaking();
    /// While it is off, the camera stays where it is put.
    void SetEnableTracker(bool enable);

private:
    void LateUpdate() override;

    Engine::Ref<Tracker> _tracker;
    Engine::Ref<CullableDectecter> _cullableDectecter;

    ENGINE_COMPONENT(CamController, Engine::Component, _tracker, _cullableDectecter)
};

}  // namespace Tarnwick
