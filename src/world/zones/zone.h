#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "session/audio/audio_name.h"
#include "world/zones/zone_data_inst.h"
#include "world/zones/zone_object_type.h"
#include "world/zones/zone_show_object.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Tarnwick {

class TriggerReceiver;
class Zone_Fog;
class Zone_Ground;
class ZoneTriggerObject;

/// One region of the map, which stays behind fog and a closed door until the player reaches its level.
class Zone : public Engine::Component {
public:
    static constexpr int FIRST_ZONE_ID = 1;
    /// Seconds for the fog to leave and the colours to return.
    static constexpr float WAIT_UNLOCK_TIME = 2.0f;

    /// Raised with the zone's id each time the player crosses one of its entrances.
    Engine::Event<int> OnEnter;

    /// Loads the lock, opens it if `level` is enough, and shows the result at once. Only the first call acts.
    void Init(int level);
    void Release();
    void Save() const;
    void Load();

    int ID() const { return _id; }
    const ZoneDataInst& Data() const { return _dataInst; }
    /// -1 without a row in the table.
    int UnlockLevel() const { return _dataInst.UnlockLevel(); }
    Engine::Transform* UnlockCamTf() const { return _unlockCamTf; }
    bool IsLock() const { return _isLock; }
    /// Also saves.
    void SetLock(bool isLock);

    /// Lifts the fog, opens the door and brings the colours back. An `immediate` unlock of a zone with ground does not
    /// call back.
    void Unlock(int level, bool immediate, std::function<void()> doneCallback = {});
    void SetActiveLockIndicator(bool isActive);
    /// Whether the zone may be seen at that level. A locked zone shows or hides itself accordingly.
    bool TryUpdateExpose(int level);
    void SetActiveZone(bool isActive);
    void SetActiveShowObj(int level);

    bool HasObject(EZoneObjectType type) const { return FindObject(type) != nullptr; }
    void SetActiveObjectTrigger(EZoneObjectType type, bool isActive);
    /// Null without such an object.
    Engine::Transform* GetObjectTf(EZoneObjectType type) const;
    Engine::Transform* GetObjCamTf(EZoneObjectType type) const;
    void PlayGatherStone(const std::set<int>& stoneIdxSet);

    void OnPlayerIn(Engine::Collider* col);

    // Events of the door's animation.
    void OnTriggerPlaySound();
    void OnTriggerDoorAnimDone();

private:
    void InitTriggerObjects();
    void InitEnterCheckers();
    void ShowOpened();
    ZoneTriggerObject* FindObject(EZoneObjectType type) const;

    int _id = -1;
    std::vector<Engine::Ref<ZoneTriggerObject>> _triggerObjects;
    std::vector<ZoneShowObject> _showObjects;
    Engine::OptionalRef<Engine::Transform> _unlockCamTf;
    std::vector<Engine::Ref<Zone_Fog>> _fogs;
    Engine::OptionalRef<Zone_Ground> _ground;
    Engine::OptionalRef<Engine::Animator> _doorAnimator;
    std::vector<Engine::Ref<Engine::SceneObject>> _lockShowingObjects;  ///< Hidden once the door stands open.
    std::vector<Engine::Ref<Engine::SceneObject>> _doorAnimObjects;     ///< Likewise, after those.
    AudioName _audioName = AudioName::None;
    Engine::OptionalRef<Engine::SceneObject> _lockIndicator;
    std::vector<Engine::Ref<TriggerReceiver>> _enterCheckers;

    std::map<EZoneObjectType, Engine::Ref<ZoneTriggerObject>> _objectsByType;
    ZoneDataInst _dataInst;
    bool _isLock = true;
    bool _isInit = false;

    ENGINE_COMPONENT(Zone, Engine::Component, _id, _triggerObjects, _showObjects, _unlockCamTf, _fogs, _ground,
                     _doorAnimator, _lockShowingObjects, _doorAnimObjects, _audioName, _lockIndicator, _enterCheckers,
                     OnTriggerPlaySound, OnTriggerDoorAnimDone)
};

}  // namespace Tarnwick
