/*
 * Collects the scene's nests at start and then fans out to them: their setup, their saving and the
 * hatchers' hatching-all report. The nest table is initialised before the first nest is, and the
 * subscription comes last, when the list is full.
 */
#include "world/nests/nest_manager.h"

#include "engine/engine.h"
#include "rewards/hatchers/egg_hatcher_manager.h"
#include "world/nests/nest.h"
#include "world/nests/nest_data_model.h"

namespace Tarnwick {

void NestManager::Init() {
    NestDataModel::Init();
    for (Nest* nest : Engine::Scene::FindAll<Nest>()) {
        _nests.emplace_back(nest);
        nest->Init();
    }
    EggHatcherManager::OnCheckHatchingAll().Add(this, &NestManager::OnCheckHatchingAll);
}

void NestManager::Save() {
    for (const Nest* nest : _nests) {
        if (nest) nest->Save();
    }
}

void NestManager::Release() {
    _nests.clear();
}

Engine::Transform* NestManager::Onboarding_GetFirstNestTransform() const {
    // The first match in list order wins, and entries that read as null are skipped.
    for (const Nest* nest : _nests) {
        if (nest && nest->Onboarding_IsFirestNest()) return &nest->GetTransform();
    }
    return nullptr;
}

void NestManager::OnCheckHatchingAll(bool isHatching) {
    for (Nest* nest : _nests) {
        if (nest) nest->SetIsHatchingAll(isHatching);
    }
}

}  // namespace Tarnwick
