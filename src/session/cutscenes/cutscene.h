#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class TimelinePlayer;
}

namespace Tarnwick {

/// The root of a cut-scene, which brings its own stage and camera.
class Cutscene : public Engine::Component {
public:
    /// Holds the first frame while the loading screen is up, plays the timeline once, and calls back. Without a
    /// timeline player it calls back a frame later.
    void PlayTimeline(std::function<void()> doneCallback);

private:
    Engine::Routine Co_PlayTimeline(std::function<void()> doneCallback);

    Engine::Ref<Engine::TimelinePlayer> _director;
    Engine::RoutineHandle _coPlayTimeline;

    ENGINE_COMPONENT(Cutscene, Engine::Component, _director)
};

}  // namespace Tarnwick
