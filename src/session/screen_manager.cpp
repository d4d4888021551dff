/*
 * Queues presentations and plays them singly. ReserveDirecting adds one and tries to start it;
 * TryPlay takes the front entry and hands it OnDirectingDone, which frees the stage and starts the
 * next. The queue and the playing flag live in one global Stage.
 */
#include "session/screen_manager.h"

#include <deque>

#include "characters/character_base.h"
#include "engine/core/global.h"

namespace Tarnwick {

namespace {

struct DirectingContainer {
    ScreenManager::Directing action;
    bool pauseBattle = true;
};

struct Stage {
    std::deque<DirectingContainer> directings;
    bool isPlaying = false;
};

}  // namespace

bool ScreenManager::IsPlaying() {
    return Engine::Global<Stage>().isPlaying;
}

void ScreenManager::ReserveDirecting(Directing action, bool pauseBattle) {
    if (action) Engine::Global<Stage>().directings.push_back({std::move(action), pauseBattle});
    TryPlay();
}

bool ScreenManager::TryPlay() {
    Stage& stage = Engine::Global<Stage>();
    if (stage.isPlaying || stage.directings.empty()) return false;

    // Held here, because the action may finish, and so start the next one, before it returns.
    const DirectingContainer directing = std::move(stage.directings.front());
    stage.directings.pop_front();
    // Set before the action runs: a presentation that reserves another one from inside itself must
    // find the stage taken, so that the new one waits.
    stage.isPlaying = true;
    if (directing.pauseBattle) CharacterBase::SetCanDamage(false);
    directing.action(&OnDirectingDone);
    return true;
}

void ScreenManager::OnDirectingDone() {
    Engine::Global<Stage>().isPlaying = false;
    // Damage comes back on before the next entry is tried, which turns it off again if it pauses
    // the battle.
    CharacterBase::SetCanDamage(true);
    TryPlay();
}

}  // namespace Tarnwick
