/*
 * Takes a building site through its stages: conditions pending, purchase place shown, model
 * standing, and at last answering the player. Init restores the stage from the save file; for a
 * site still locked it checks the unlock rows against the event counters and listens for those not
 * yet met. Each later step leads to the next: CheckEvent to ActivatePurchasePlace, a purchase to
 * ActivateModel, and that to the trigger handlers, which wait for _isActive. Progress is saved
 * when a condition is met and when the model appears.
 */
#include "world/buildings/building_base.h"

#include <algorithm>

#include "app/ads/ads_helper.h"
#include "characters/player/playable_character.h"
#include "data/records/building_records.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"
#include "session/triggers/trigger_receiver.h"
#include "world/buildings/building_model.h"
#include "world/buildings/purchase_place.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

bool IsReached(const BuildingUnlockData& row) {
    return EventCollector::GetEventCountWithParam(row.ConditionType(), row.param) >= row.count;
}

}  // namespace

ENGINE_REGISTER(BuildingBase)

void BuildingBase::Start() {
    if (_purchasePlace) {
        _purchasePlace->OnPurchased.Add(this, &BuildingBase::OnPurchased);
    } else {
        Log::Error(
            "[BuildingBase - ActivatePurchasePlace] PurchasePlace가 null입니다. 빌딩의 인스펙터창에서 PurchasePlace를 "
            "확인해주세요.");
    }
}

void BuildingBase::OnDestroy() {
    // The receiver is set only once a model stands, so an unbuilt site has nothing to detach.
    if (!_triggerReceiver) return;
    _triggerReceiver->OnReceiveTriggerEnter.Remove(this, &BuildingBase::OnEnterPlayer);
    _triggerReceiver->OnReceiveTriggerStay.Remove(this, &BuildingBase::OnStayPlayer);
    _triggerReceiver->OnReceiveTriggerExit.Remove(this, &BuildingBase::OnExitPlayer);
    _triggerReceiver = nullptr;
}

void BuildingBase::Init(const BuildingData* data) {
    if (std::exchange(_isInit, true)) return;
    // Hidden until LoadData or CheckUnlockCondition finds that the site may be bought.
    if (_purchasePlace) _purchasePlace->GetObject().SetActive(false);
    _data = data;
    if (!_data) return;

    LoadData();
    // A site past its conditions needs no listeners.
    if (_isActive || _isUnlocked) return;
    const Rows<BuildingUnlockData>* rows = UnlockRows();
    if (!rows) return;
    for (const BuildingUnlockData* row : *rows) {
        bool& isMet = _unlockStatus[row];
        // A condition saved as met stays met; the counter is asked only for the others.
        isMet = isMet || IsReached(*row);
        if (!isMet) EventCollector::RegistListener(row->ConditionType(), {this, &BuildingBase::CheckEvent});
    }
    CheckUnlockCondition(*rows);
}

void BuildingBase::LoadData() {
    BuildingBaseSaveData saved;
    saved.Load(_data->unlock_cond_group, Json::Parse(FileSaveUtil::Load(GetObject().Name())));

    if (saved.IsActive) {
        // Set here at once, so a restored building answers without the delay that a new one has.
        _isActive = true;
        ActivateModel();
    } else if (saved.IsUnlocked) {
        ActivatePurchasePlace();
        if (!_purchasePlace) return;
        // ActivatePurchasePlace sets the place up with the full price, so the saved remainder has
        // to come after it. With 30 of 100 left to pay, the cost is set to 30.
        _purchasePlace->SetCost(saved.RemainingCost);
        // The game was closed while the last of the price was still in the air.
        if (_purchasePlace->TakesItems() && saved.RemainingCost <= 0) CompletePurchase();
    } else {
        _unlockStatus = saved.UnlockStatus;
    }
}

void BuildingBase::SaveData() const {
    if (!_data) return;
    // A model still in its activation delay is saved as active, so a building bought just before
    // the game closes is not lost.
    const BuildingBaseSaveData record{
        .IsActive = _isActive || IsBuilt(),
        .IsUnlocked = _isUnlocked,
        .UnlockStatus = _unlockStatus,
        .RemainingCost = _purchasePlace ? _purchasePlace->RemainingCost() : 0,
    };
    FileSaveUtil::Save(GetObject().Name(), record.Save().ToString());
}

const Rows<BuildingUnlockData>* BuildingBase::UnlockRows() const {
    return _data ? BuildingUnlockData::GetUnlockDatasByGroup(_data->unlock_cond_group) : nullptr;
}

bool BuildingBase::IsMet(const BuildingUnlockData* row) const {
    // Looks the row up without adding it; a row with no entry counts as not met.
    const bool* isMet = _unlockStatus.TryGet(row);
    return isMet && *isMet;
}

// Updates the unmet rows of the event's type. The listener stays while one of them is still
// waiting: with two rows of the same type and param and counts of 5 and 10, the fifth event meets
// the first row, and the tenth meets the second and removes the listener.
void BuildingBase::CheckEvent(const GlobalEventInfo& info) {
    const Rows<BuildingUnlockData>* rows = UnlockRows();
    if (!rows) return;
    bool hasChanged = false;
    bool isStillWaiting = false;
    for (const BuildingUnlockData* row : *rows) {
        if (IsMet(row) || row->ConditionType() != info.GlobalEventType) continue;
        const bool isMet = row->param == info.EventParam && IsReached(*row);
        _unlockStatus[row] = isMet;
        (isMet ? hasChanged : isStillWaiting) = true;
    }
    if (!hasChanged) return;
    if (!isStillWaiting) EventCollector::UnregistListener(info.GlobalEventType, {this, &BuildingBase::CheckEvent});
    CheckUnlockCondition(*rows);
    // Saved after the check, so the record already holds an unlock that this event brought about.
    SaveData();
}

void BuildingBase::CheckUnlockCondition(const Rows<BuildingUnlockData>& rows) {
    // An empty list of rows counts as met, and the site then opens at once.
    if (std::ranges::all_of(rows, [this](const BuildingUnlockData* row) { return IsMet(row); })) {
        ActivatePurchasePlace();
    }
}

void BuildingBase::ActivatePurchasePlace() {
    if (!_purchasePlace) {
        Log::Error("[BuildingBase - ActivatePurchasePlace] PurchasePlace가 null입니다. " + GetObject().Name() +
                   "의 PurchasePlace를 할당해주세요.");
        return;
    }
    _purchasePlace->Init(_data->icon_path, _data->cost_type, _data->cost_param, _data->cost_amount);
    _purchasePlace->GetObject().SetActive(true);
    // Set before the model is made, because ActivateModel saves the state.
    _isUnlocked = true;
    // A site of this kind skips CompletePurchase, so it appears without the sound and without a
    // Build event.
    if (_purchasePlace->CostType() == EBuildingCostType::AutoOpen) ActivateModel();
}

// For the Ads currency the price is a video, so the purchase waits for the callback to report that
// the reward was earned. Other currencies complete at once.
void BuildingBase::OnPurchased() {
    if (_purchasePlace->CurrencyType() != ECurrencyType::Ads) {
        CompletePurchase();
        return;
    }
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::BuildingRV,
                                   WhileAlive(this, [this](bool isEarned) { OnVideoDone(isEarned); }));
}

void BuildingBase::OnVideoDone(bool isEarned) {
    if (isEarned) {
        CompletePurchase();
    } else {
        SimpleToastMessage::Show("Ads Not Show");
        // Sets the place up again from the data row and shows it.
        ActivatePurchasePlace();
    }
}

void BuildingBase::CompletePurchase() {
    ActivateModel();
    AudioHelper::PlaySFX(AudioName::Heal_3);
    // The event carries this site's id, so an unlock row that counts builds can ask for this very
    // building.
    EventCollector::AddEventCount(EGlobalEventType::Build, 1, _id);
}

void BuildingBase::ActivateModel() {
    // Keeps a second call from placing a second model on the site.
    if (_model) return;
    const auto* original = Resources::LoadTemplate<BuildingModel>(_data->model_path);
    if (!original) {
        Log::Error("[BuildingBase - ActivateModel] 건물 : " + GetObject().Name() +
                   "의 모델 경로에 BuildingModel이 없습니다. 경로 및 파일을 확인해주세요.");
        return;
    }
    _model = ObjectUtil::Instantiate<BuildingModel>(original, &GetTransform());
    _model->SetActive(true, false);
    if (_purchasePlace) _purchasePlace->GetObject().SetActive(false);
    RegisterTriggerReceiver();
    // The save that follows does not wait for this routine; SaveData goes by the model until
    // _isActive is set.
    StartRoutine(Co_Activate());
    SaveData();
}

Routine BuildingBase::Co_Activate() {
    co_await Seconds(ACTIVE_DELAY);
    _isActive = true;
}

void BuildingBase::RegisterTriggerReceiver() {
    _triggerReceiver = _model->GetTriggerReceiver();
    if (!_triggerReceiver) {
        Log::Error("[BuildingBase - RegisterTriggerReceiver] _model의 TriggerReceiver가 null");
        return;
    }
    _triggerReceiver->Init();
    _triggerReceiver->OnReceiveTriggerEnter.Add(this, &BuildingBase::OnEnterPlayer);
    _triggerReceiver->OnReceiveTriggerStay.Add(this, &BuildingBase::OnStayPlayer);
    _triggerReceiver->OnReceiveTriggerExit.Add(this, &BuildingBase::OnExitPlayer);
}

void BuildingBase::OnEnterPlayer(Collider* col) {
    // Other colliders are ignored: the cast gives null for whatever is not a PlayableCharacter.
    if (!_isActive || !dynamic_cast<PlayableCharacter*>(CharacterBase::Identify(col))) return;
    _isInteracting = true;
    Interact();
}

// A player who walked in during the activation delay was turned away by OnEnterPlayer. This tries
// again while they stay, and _isInteracting keeps it to one Interact per visit.
void BuildingBase::OnStayPlayer(Collider* col) {
    if (!_isInteracting) OnEnterPlayer(col);
}

void BuildingBase::OnExitPlayer(Collider*) {
    if (!_isActive) return;
    _isInteracting = false;
    Exit();
}

// An override has to call this one if the visit should still be counted.
void BuildingBase::Interact() {
    EventCollector::AddEventCount(EGlobalEventType::Move_to_Building, 1, _id);
}

}  // namespace Tarnwick
