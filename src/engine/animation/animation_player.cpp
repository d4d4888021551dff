/*
 * Keeps the enabled animation players in one list and advances each at most once a frame. Enabling
 * appends a player; disabling blanks its slot, so that the list can change during a pass, and the
 * gaps are closed afterwards.
 */
#include "engine/animation/animation_player.h"

#include "engine/animation/clip_event.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/guarded.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(AnimationPlayer)

void AnimationPlayer::OnEnable() {
    Global<AnimationWorld>().Add(*this);
}

void AnimationPlayer::OnDisable() {
    Global<AnimationWorld>().Remove(*this);
    Interrupt();
}

void AnimationPlayer::SendEvents(const std::vector<const ClipEvent*>& events, bool mustBeHeard) {
    const int interruptions = _interruptions;
    for (const ClipEvent* event : events) {
        // A receiver may disable this player or make it play something else, which raises the
        // count and makes the remaining events obsolete.
        if (_interruptions != interruptions) return;
        CallGuarded(*this, [&] {
            if (event->Send(GetObject()) || !mustBeHeard) return;
            Log::Warning("Nothing at " + GetObject().Path() + "/" + event->path + " has a method " + event->method);
        });
    }
}

void AnimationWorld::Add(AnimationPlayer& player) {
    player._slot = _players.size();
    _players.push_back(&player);
}

void AnimationWorld::AfterUpdate() {
    // A player that another one enables joins this pass, so that it is never drawn unposed.
    for (std::size_t i = 0; i < _players.size(); ++i) {
        AnimationPlayer* player = _players[i];
        // A player disabled and enabled again within the pass gets a second slot; the frame stamp
        // keeps it from advancing twice.
        if (!player || std::exchange(player->_advancedFrame, Time::Frame()) == Time::Frame()) continue;
        CallGuarded(*player, [player] { player->Advance(Time::Delta()); });
    }
    if (std::erase(_players, nullptr) == 0) return;
    // Remove finds a player by its slot, so the slots must follow the compaction.
    for (std::size_t i = 0; i < _players.size(); ++i) _players[i]->_slot = i;
}

}  // namespace Engine
