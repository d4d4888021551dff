#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "world/zones/zone_background_particle_view.h"
#include "world/zones/zone_object_type.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class Zone;
class ZoneEnteringView;

/// Opens the scene's zones as the level rises, keeps the ones around the player visible, and greets the player in each.
class ZoneManager : public Engine::Object {
public:
    /// The id of the zone that holds the ancient stone.
    static constexpr int FIXED_LEVEL_MAIN_QUEST = 2;

    /// Sets up every active zone of the scene. The weather is carried by `camTf`.
    void Init(int level, Engine::Transform* camTf);
    void Release();
    bool IsInited() const { return _isInited; }

    /// Opens every zone up to `level`: earlier ones at once, and those of exactly that level as `immdiate` says. Each
    /// of the latter calls back when its colours have returned.
    void UnlockZone(int level, bool immdiate, std::function<void()> doneCallback = {});
    /// Shows the zone that opens at that level and its neighbours, and hides the rest.
    void ShowZone(int unlockLevel);
    void SetActiveLockIndicator(int unlockLevel, bool isActive);
    /// Whether a zone with that id exists and is open.
    bool GetUnlockSpecificZone(int zoneID) const;

    /// Shows the zone that the player is in and its neighbours, and hides the rest.
    void RefreshPlayerIn();
    /// Takes the player to be in the first zone.
    void EnableFirstZone();
    void ShowEnterFirstZone();
    void EnableCave();
    void EnableStoneZone();
    void PlayGatherStone(const std::set<int>& stoneIdxSet);

    /// Where the camera looks while the zone of that level opens; null, with a warning, when no zone does.
    Engine::Transform* GetUnlockCamTf(int level) const;
    /// These two give null when no zone holds such an object.
    Engine::Transform* GetObjCamTf(EZoneObjectType type) const;
    Engine::Transform* GetZoneObjTf(EZoneObjectType type) const;

    void DEV_RefreshZone();

private:
    void OnEnterZone(int zoneID);
    void EnterZone(int zoneID);
    void EnableNearZone(int zoneID, bool isHideNotNearZone);
    void ShowEnteringView(int zoneID);
    void PlayBackgroundParticle(const Zone& zone);

    Zone* FindZone(int zoneID) const;
    Zone* FindZoneOpeningAt(int level) const;
    Zone* FindZoneHolding(EZoneObjectType type) const;
    Zone* FindStoneZone() const;

    std::vector<Engine::Ref<Zone>> _zones;                 ///< By rising id.
    Engine::OrderedMap<int, Engine::Ref<Zone>> _zoneById;  ///< In the order of the scene.
    Engine::Ref<ZoneEnteringView> _enteringView;
    ZoneBackgroundParticleView _backgroundParticleView;
    std::set<int> _shownZoneIds;
    int _currZoneId = -1;
    int _prevBannerZoneId = -1;
    bool _isInited = false;
};

}  // namespace Tarnwick
