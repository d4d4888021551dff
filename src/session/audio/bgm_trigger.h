#pragma once

#include "engine/physics/collider.h"
#include "session/audio/bgm_table_so.h"

namespace Tarnwick {

/// Changes the music when the player's dinosaur walks into the trigger beside it.
class BGMTrigger : public Engine::Component, public Engine::ITriggerListener {
private:
    Engine::LayerMask HeardLayers() const override { return _playerMask; }
    void OnTriggerEnter(Engine::Collider* other) override;

    Engine::LayerMask _playerMask;
    EBGMType _bgmType = EBGMType::Unknown;

    ENGINE_COMPONENT(BGMTrigger, Engine::Component, _playerMask, _bgmType)
};

}  // namespace Tarnwick
