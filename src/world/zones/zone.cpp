/*
 * Runs one region of the map from its saved lock to its opened look. `Init` settles the lock from
 * the save and the player's level, then hands the result to the ground, fog, indicator and door.
 * `SetLock` changes and saves the state, while `Unlock` only plays the change, so the lock has to
 * be opened first. Afterwards the entrance checkers report the player through `OnPlayerIn`, and
 * objects are looked up by type, one for each.
 */
#include "world/zones/zone.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"
#include "session/progress/user_data.h"
#include "session/triggers/trigger_receiver.h"
#include "world/places/ancient_stone.h"
#include "world/zones/zone_fog.h"
#include "world/zones/zone_ground.h"
#include "world/zones/zone_save_data.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr int KEY_ANIM_OPEN = Animator::StringToHash("Open");
constexpr int KEY_ANIM_OPENED = Animator::StringToHash("Opened");

/// False if it had to stop at a missing object.
bool HideInOrder(const std::vector<Ref<SceneObject>>& objects) {
    for (SceneObject* object : objects) {
        // Objects before the gap stay hidden; those after it are not touched.
        if (!object) return false;
        object->SetActive(false);
    }
    return true;
}

}  // namespace

ENGINE_REGISTER(Zone)

void Zone::Init(int level) {
    if (std::exchange(_isInit, true)) return;
    Load();
    _dataInst = ZoneDataInst(_id);
    // Only ever opens: a zone saved as open stays open at a lower level. With an unlock level of
    // 5, a locked zone opens at 5 and is saved so. This comes before the calls below, which read
    // `_isLock`.
    if (_id == FIRST_ZONE_ID || level >= UnlockLevel()) SetLock(false);

    if (_ground) _ground->Init(_isLock);
    for (const auto& fog : _fogs) fog->Init();
    InitTriggerObjects();
    InitEnterCheckers();
    SetActiveLockIndicator(_isLock);
    SetActiveShowObj(level);
    if (!_isLock) ShowOpened();
}

void Zone::InitTriggerObjects() {
    for (ZoneTriggerObject* object : _triggerObjects) {
        // The first object of a type wins; a later one of the same type is neither stored nor
        // initialised.
        if (object && _objectsByType.try_emplace(object->Type(), object).second) object->Init();
    }
}

void Zone::InitEnterCheckers() {
    for (const auto& checker : _enterCheckers) {
        checker->Init();
        checker->OnReceiveTriggerEnter.Add(this, &Zone::OnPlayerIn);
    }
}

void Zone::Release() {
    _unlockCamTf = nullptr;
    // Each list is emptied as it is walked, so a second call finds nothing left to release.
    // `_isInit` stays set, so `Init` does not act again.
    for (const auto& fog : std::exchange(_fogs, {})) fog->Release();
    for (const auto& checker : std::exchange(_enterCheckers, {})) checker->Release();
    if (_ground) _ground->Release();
}

void Zone::Save() const {
    ZoneSaveData::Save({_id, _isLock});
}

// Without a saved entry the lock keeps its present value, which is locked for a new zone.
void Zone::Load() {
    // The id in the file is not trusted: a damaged one would cut the zone off from its row.
    if (const auto saved = ZoneSaveData::Load(_id)) _isLock = saved->IsLock;
}

void Zone::SetLock(bool isLock) {
    _isLock = isLock;
    Save();
}

void Zone::Unlock(int level, bool immediate, std::function<void()> doneCallback) {
    // Reads the lock but does not change it, here and for the indicator.
    if (_ground) _ground->SetActiveByLock(_isLock);
    SetActiveLockIndicator(_isLock);
    for (const auto& fog : _fogs) fog->StartMoveFog(WAIT_UNLOCK_TIME, immediate);
    if (_doorAnimator) _doorAnimator->SetTrigger(KEY_ANIM_OPEN);
    // The callback goes to one side only: the ground's colour change takes it, or without ground a
    // plain wait of the same 2 seconds.
    if (_ground) {
        _ground->StartLerpColor(WAIT_UNLOCK_TIME, immediate, std::move(doneCallback));
    } else if (doneCallback) {
        Quillane::BehaviourExtensions::Invoke(*this, Seconds(WAIT_UNLOCK_TIME), std::move(doneCallback));
    }
    SetActiveShowObj(level);
}

void Zone::ShowOpened() {
    for (const auto& fog : _fogs) fog->StartMoveFog(0, true);
    if (_doorAnimator) _doorAnimator->SetTrigger(KEY_ANIM_OPENED);
}

void Zone::SetActiveLockIndicator(bool isActive) {
    if (_lockIndicator) _lockIndicator->SetActive(isActive);
}

bool Zone::TryUpdateExpose(int level) {
    // An open zone counts as exposed at any level, and its active state is left alone.
    if (!_isLock) return true;
    const bool isExposed = level >= _dataInst.ExposeLevel();
    GetObject().SetActive(isExposed);
    return isExposed;
}

void Zone::SetActiveZone(bool isActive) {
    GetObject().SetActive(isActive);
    // The opened look is applied again whenever an open zone is switched on.
    if (isActive && !_isLock) ShowOpened();
}

void Zone::SetActiveShowObj(int level) {
    for (const ZoneShowObject& object : _showObjects) object.SetActiveByType(level);
}

ZoneTriggerObject* Zone::FindObject(EZoneObjectType type) const {
    const auto found = _objectsByType.find(type);
    return found != _objectsByType.end() ? found->second.Get() : nullptr;
}

void Zone::SetActiveObjectTrigger(EZoneObjectType type, bool isActive) {
    if (ZoneTriggerObject* object = FindObject(type)) object->SetAcitveTrigger(isActive);
}

Transform* Zone::GetObjectTf(EZoneObjectType type) const {
    const ZoneTriggerObject* object = FindObject(type);
    return object ? &object->GetTransform() : nullptr;
}

Transform* Zone::GetObjCamTf(EZoneObjectType type) const {
    const ZoneTriggerObject* object = FindObject(type);
    return object ? object->CamTf() : nullptr;
}

void Zone::PlayGatherStone(const std::set<int>& stoneIdxSet) {
    // The cast gives null both when there is no such object and when it is of another class, so
    // either case does nothing.
    if (auto* stone = dynamic_cast<AncientStone*>(FindObject(EZoneObjectType::AncientStone))) {
        stone->PlayGatherStone(stoneIdxSet, true);
    }
}

void Zone::OnPlayerIn(Collider*) {
    // Goes by the player's level, not by `_isLock`. The entry is counted before the listeners of
    // `OnEnter` run.
    if (UserData::Level() < UnlockLevel()) return;
    EventCollector::AddEventCount(EGlobalEventType::EnterZone, 1, _id);
    OnEnter.Raise(_id);
}

void Zone::OnTriggerPlaySound() {
    AudioHelper::PlaySFX(_audioName);
}

void Zone::OnTriggerDoorAnimDone() {
    // The second list waits for the first: a missing object there leaves all of these showing.
    if (HideInOrder(_lockShowingObjects)) HideInOrder(_doorAnimObjects);
}

}  // namespace Tarnwick
