/*
 * Plays a cut-scene's timeline from its start as a routine, waits it out and then calls back.
 */
#include "session/cutscenes/cutscene.h"

#include "app/loader.h"
#include "engine/animation/timeline_player.h"
#include "engine/engine.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(Cutscene)

void Cutscene::PlayTimeline(std::function<void()> doneCallback) {
    if (!_director) {
        Log::Error("[Cutscene] - [PlayTimeline] Playable Dircetor가 null입니다.");
        BehaviourExtensions::Invoke(*this, std::move(doneCallback));
        return;
    }
    BehaviourExtensions::SwapCoroutine(*this, _coPlayTimeline, Co_PlayTimeline(std::move(doneCallback)));
}

Routine Cutscene::Co_PlayTimeline(std::function<void()> doneCallback) {
    // Evaluating at time zero poses the first frame, which then stands still during the wait
    // below.
    _director->SetTime(0.0);
    _director->Evaluate();
    // The loader is looked up once, before the first wait; with none in the scene, playback starts
    // without waiting.
    for (const Ref loader = Scene::FindFirst<Loader>(); loader && !Loader::IsDone();) co_await NextFrame();

    Log::Info("Timeline Play Start");
    _director->Play();
    co_await Seconds(_director->Duration());
    Log::Info("Timeline Play End");

    // Clearing the handle comes first because the callback can have this component destroyed, as
    // the manager's does; no member is touched after it.
    _coPlayTimeline = nullptr;
    if (doneCallback) doneCallback();
}

}  // namespace Tarnwick
