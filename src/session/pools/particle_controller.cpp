/*
 * Starts and stops particle effects by type and scales their common root. Init turns the assigned
 * list into a dictionary, and Play and Stop go through Find, which logs and gives null until Init
 * has accepted the whole list. SetScale does not depend on Init.
 */
#include "session/pools/particle_controller.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(ParticleController)

namespace {

constexpr Quillane::LogClassPrinter LOG("ParticleController", "#50a0c0");

}  // namespace

void ParticleController::Init() {
    if (_isInitialize) return;
    // A refused list leaves its first entries behind; without the clear, a second attempt would
    // report them as duplicates.
    _dict.clear();
    for (const ParticleData& data : _datas) {
        if (!data._particle) {
            LOG.Error("데이터가 존재하지 않습니다. 인스펙터 할당을 확인하세요.");
            return;
        }
        // On a repeated type, emplace keeps the first entry and returns false in second.
        if (!_dict.emplace(data._type, data).second) {
            LOG.Error("type {0} 중복 데이터가 존재합니다. 인스펙터 할당을 확인하세요.", data._type);
            return;
        }
    }
    // Reached only when every entry has passed, so a partly filled dictionary is never used.
    _isInitialize = true;
}

void ParticleController::Play(EParticleType type) {
    // One that was stopped, and whose last particles are still fading, starts again.
    if (ParticleSystem* particle = Find(type); particle && !particle->IsEmitting()) particle->Play();
}

void ParticleController::Stop(EParticleType type) {
    if (ParticleSystem* particle = Find(type); particle && particle->IsPlaying()) particle->Stop();
}

void ParticleController::SetScale(float scale) {
    if (!_rootTf) {
        LOG.Error("_rootTf가 존재하지 않습니다. 인스펙터 할당을 확인하세요.");
        return;
    }
    _rootTf->SetLocalScale(Vector3(scale));
}

ParticleSystem* ParticleController::Find(EParticleType type) const {
    if (!_isInitialize) {
        LOG.Error("초기화를 수행하지 않았습니다.");
        return nullptr;
    }
    const auto found = _dict.find(type);
    if (found == _dict.end()) {
        LOG.Error("type {0} 데이터가 존재하지 않습니다. 인스펙터 할당을 확인하세요.", type);
        return nullptr;
    }
    return found->second._particle;
}

}  // namespace Tarnwick
