#include "engine/scene/runtime.h"

#include <malloc.h>

#include <random>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_graph.h"

namespace Engine {
namespace {

struct Suspension {
    bool isSuspended = false;
};

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
    // A picture or a mesh of a megabyte or more goes back to the system as soon as it is freed, rather than stay in
    // the heap, where the phone goes on counting it; the allocator would otherwise raise this bound as it sees them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Log::Reset(options.logsToStandardError);
    Time::Start(options.isHeadless);
    WallClock::Start(options.now, options.isHeadless);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Application::Start(std::move(options));
    Application::Name();  // Without its assets the program fails here, before anything is shown.
    // Made now so that they outlive every state that holds a reference or a routine.
    Global<RoutineScheduler>();
    Global<SceneGraph>();
}

Runtime::~Runtime() {
    Global<SceneGraph>().Clear();
    // What was saved is on the disk before the next runtime reads it, killed or not.
    Files::Flush();
    _globals.Clear();
    Files::Flush();
    Log::DeliverPending();
    Log::Reset(true);
}

void Runtime::Step(double elapsed) {
    Time::BeginFrame(elapsed, !_isPaused && !IsSuspended());
    WallClock::FollowFrames(Time::Real());
    Log::DeliverPending();
    Files::DeliverReports();
    if (_isPaused) return;

    SceneGraph& scene = Global<SceneGraph>();
    RoutineScheduler& routines = Global<RoutineScheduler>();
    const bool isGameRunning = !IsSuspended();
    if (isGameRunning) scene.LoadRequestedScene();
    scene.RunStarts();
    RunSystems(&System::BeginFrame);

    if (isGameRunning) {
        while (Time::BeginFixedStep()) {
            scene.RunFixedUpdates();
            RunSystems(&System::FixedStep);
            routines.RunPhysicsStep();
            Time::EndFixedStep();
        }
        scene.RunStarts();
        scene.RunUpdates();
        routines.RunFrame();
        RunSystems(&System::AfterUpdate);
        scene.RunStarts();
        scene.RunLateUpdates();
        RunSystems(&System::AfterLateUpdate);
    }

    RunSystems(&System::BeforeDraw);
    RunSystems(&System::Draw);
    if (isGameRunning) routines.RunEndOfFrame();
    scene.DestroyDoomed();
    RunSystems(&System::EndFrame);
}

void Runtime::RunSystems(void (System::*phase)()) {
    const auto& systems = _globals.Systems();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System* system = systems[i];
        try {
            (system->*phase)();
        } catch (...) {
            Log::CurrentException("A system failed");
        }
        // It may have brought in systems that go before it.
        while (systems[i] != system) ++i;
    }
}

void Runtime::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    Global<SceneGraph>().NotifyPause(isPaused);
    for (System* system : _globals.Systems()) system->Pause(isPaused);
    if (!isPaused) return;
    // A phone may end the program at any time in the background.
    Files::Flush();
    ReleaseMemory();
}

void Runtime::ReleaseMemory() {
    Resources::UnloadUnused();
    malloc_trim(0);  // Hands the freed pages back, which is what a phone counts.
}

void Runtime::Quit() {
    if (!std::exchange(_hasQuit, true)) Global<SceneGraph>().NotifyQuit();
    Files::Flush();
    // Its reports have come with the flush, so it knows now whether the disk took the last write.
    Preferences::SaveUnsaved();
    Log::DeliverPending();
}

void Runtime::SetSuspended(bool isSuspended) {
    Global<Suspension>().isSuspended = isSuspended;
}

bool Runtime::IsSuspended() {
    return Global<Suspension>().isSuspended;
}

}  // namespace Engine
