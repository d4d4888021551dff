/*
 * Filters what enters the trigger, first by layer and then by character type, and asks
 * `BGMManager` for the configured music, which ignores repeats.
 */
#include "session/audio/bgm_trigger.h"

#include "characters/player/playable_character.h"
#include "engine/engine.h"
#include "session/audio/bgm_manager.h"

namespace Tarnwick {

ENGINE_REGISTER(BGMTrigger)

void BGMTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !_playerMask.Contains(other->Layer())) return;
    if (dynamic_cast<PlayableCharacter*>(CharacterBase::Identify(other))) BGMManager::Play(_bgmType);
}

}  // namespace Tarnwick
