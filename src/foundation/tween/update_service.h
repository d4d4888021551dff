#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Quillane {

/// Steps jobs that have no component of their own, once per frame and in the order they were added.
///
/// The jobs outlive the service's object: while there is none they rest, and the next `AddJob` makes another.
class UpdateService : public Engine::Component {
public:
    /// One step; false when the job has finished. A job that throws is logged and dropped without its callback.
    using Job = std::function<bool()>;
    using DoneCallback = std::function<void(int key)>;

    /// Takes the job's first step now, and calls `done` now if that finishes it. No key is given out twice.
    /// Throws without a job.
    static int AddJob(Job job, DoneCallback done = {});
    static bool ContainsJob(int key);
    /// Whether there was such a job. Its callback is not called.
    static bool RemoveJob(int key);

private:
    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT(UpdateService, Engine::Component)
};

}  // namespace Quillane
