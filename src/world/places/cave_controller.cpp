/*
 * Fills the cave with models of the equipped allies and moves the camera there. TryInit checks the
 * anchors, subscribes to the equip and unequip events and builds the first models; after that each
 * such event rebuilds them all. Show and Hide only switch the root and the tutorial message, so
 * the models stay loaded in between.
 */
#include "world/places/cave_controller.h"

#include "characters/allies/ally_unit_generator.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "progression/allies/ally_management_manager.h"
#include "ui/toast/ingame_toast_message.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;

namespace {
constexpr Quillane::LogClassPrinter LOG("CaveController", "#b08968");
}

ENGINE_REGISTER(CaveController)

bool CaveController::TryInit() {
    if (_isInit) return true;
    // The anchors are checked before anything is subscribed or built, so a failed attempt leaves
    // nothing half done and the next call tries again.
    for (std::size_t i = 0; i < _slotTfs.size(); ++i) {
        if (_slotTfs[i]) continue;
        LOG.Error("{0}번째 동굴 뷰 위치 슬롯이 NULL입니다.", i);
        return false;
    }
    // Must precede RefreshModel, because LoadModel fills no more cells than exist here.
    _models.resize(_slotTfs.size());
    AllyManagementManager::EvtEquipEnd().AddOnce(this, &CaveController::OnEquipEnd);
    AllyManagementManager::EvtUnequipEnd().AddOnce(this, &CaveController::OnUnequipEnd);
    RefreshModel();
    _isInit = true;
    return true;
}

void CaveController::Show(Transform* cam) {
    TryInit();
    _root->SetActive(true);
    if (cam) {
        cam->SetPosition(_camTf->Position());
        cam->SetRotation(_camTf->Rotation());
    }
    IngameToastMessage::HideImmediately();
    OnboardingManager::SetMSGVisibility(false);
    OnboardingManager::InvokeAction(EOnboardingType::Ally_SlotOpen);
}

void CaveController::Hide() {
    _root->SetActive(false);
    OnboardingManager::SetMSGVisibility(true);
}

void CaveController::RefreshModel() {
    UnloadModel();
    LoadModel();
}

void CaveController::LoadModel() {
    const auto& slots = AllyManagementManager::GetSlotList();
    // The two lists may differ in length; slots without a cell get no model.
    for (std::size_t i = 0; i < std::min(slots.size(), _models.size()); ++i) {
        if (slots[i]->IsLocked() || !slots[i]->IsEquipped()) continue;
        _models[i] = AllyUnitGenerator::GenerateModel(slots[i]->AllyID(), _slotTfs[i]);
        if (_models[i]) _models[i]->GetTransform().SetLocalScale(Vector3(MODEL_SCALE));
    }
}

void CaveController::UnloadModel() {
    // Each cell is emptied too, since LoadModel skips locked and unequipped slots and would leave
    // the old reference in them.
    for (Ref<SceneObject>& model : _models) Destroy(std::exchange(model, nullptr));
}

void CaveController::OnEquipEnd() {
    RefreshModel();
}

void CaveController::OnUnequipEnd() {
    RefreshModel();
}

}  // namespace Tarnwick
