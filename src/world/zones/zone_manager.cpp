/*
 * Connects the scene's zones with the entering banner and the weather. Init comes first: it
 * gathers the zones into a lookup by id and a list sorted by id, which the other methods search.
 * Progress arrives as a level through UnlockZone. Movement arrives through each zone's OnEnter,
 * which leads to EnterZone and from there to visibility, banner and particles. `_currZoneId`
 * remembers the player's zone, so RefreshPlayerIn can repeat the visibility step without a new
 * entrance.
 */
#include "world/zones/zone_manager.h"

#include <algorithm>

#include "app/analytics/analytics_helper.h"
#include "data/records/world_records.h"
#include "engine/core/preferences.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "session/progress/user_data.h"
#include "world/zones/zone.h"
#include "world/zones/zone_entering_view.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("ZoneManager", "#6fbf73");
constexpr std::string_view ENTERING_VIEW_PATH = "UI/ZoneEnteringView";
constexpr std::string_view KEY_OPENED_FIRST_ZONE = "zm_ofz";

// The stored key keeps the event from being sent again in later sessions.
void ReportFirstZoneOnce() {
    if (Preferences::HasKey(KEY_OPENED_FIRST_ZONE)) return;
    Preferences::SetInt(KEY_OPENED_FIRST_ZONE, 1);
    AnalyticsHelper::SendOpendZone(Zone::FIRST_ZONE_ID);
}

// Skips null entries. As `_zones` is sorted, the match with the lowest id wins.
template <class Test>
Zone* FirstThat(const std::vector<Ref<Zone>>& zones, Test test) {
    const auto found = std::ranges::find_if(zones, [&](const Zone* zone) { return zone && test(*zone); });
    return found != zones.end() ? found->Get() : nullptr;
}

}  // namespace

void ZoneManager::Init(int level, Transform* camTf) {
    if (_isInited) {
        LOG.Warning("이미 초기화 된 상태 입니다.");
        return;
    }
    ReportFirstZoneOnce();

    for (Zone* zone : Scene::FindAll<Zone>()) {
        // The first zone with an id keeps it. A later one is logged and left out entirely: it is
        // not initialised, not listened to and not in `_zones`.
        if (!_zoneById.try_emplace(zone->ID(), zone).second) {
            LOG.Error("중복된 Zone ID입니다. id : {0}", zone->ID());
            continue;
        }
        zone->Init(level);
        zone->OnEnter.Add(this, &ZoneManager::OnEnterZone);
        _zones.emplace_back(zone);
    }
    // Sorted only once filled, since the scene's order need not follow the ids and the searches
    // through FirstThat rely on it.
    std::ranges::sort(_zones, {}, [](const Ref<Zone>& zone) { return zone->ID(); });

    _enteringView = ObjectUtil::LoadAndInstantiate<ZoneEnteringView>(ENTERING_VIEW_PATH, nullptr);
    if (_enteringView) {
        _enteringView->HideImmediately();
    } else {
        // Not fatal: the zones still work, and ShowEnteringView checks for the missing view.
        LOG.Error("ZoneEnteringView 프리팹을 로드하지 못했습니다.");
    }
    _backgroundParticleView.Init(camTf);
    _isInited = true;
}

void ZoneManager::Release() {
    if (!_isInited) LOG.Warning("Zone 목록이 없습니다.");
    for (Zone* zone : _zones) {
        if (zone) zone->Release();
    }
}

// With level 3 and zones opening at 2, 3 and 5, the first opens at once without a callback, the
// second opens as `immdiate` says and is reported, and the third stays as it was apart from its
// show objects.
void ZoneManager::UnlockZone(int level, bool immdiate, std::function<void()> doneCallback) {
    for (Zone* zone : _zones) {
        if (!zone) continue;
        zone->SetActiveShowObj(level);
        if (level < zone->UnlockLevel()) continue;
        zone->SetLock(false);
        if (level == zone->UnlockLevel()) {
            // The callback is passed on as a copy, because several zones may open at this level
            // and each needs it.
            zone->Unlock(level, immdiate, doneCallback);
            AnalyticsHelper::SendOpendZone(level);
        } else {
            zone->Unlock(level, true);
        }
    }
    EnableCave();
}

void ZoneManager::ShowZone(int unlockLevel) {
    // The search goes by level, but neighbours are known by id, hence the step through the zone
    // found.
    if (const Zone* zone = FindZoneOpeningAt(unlockLevel)) EnableNearZone(zone->ID(), true);
}

void ZoneManager::SetActiveLockIndicator(int unlockLevel, bool isActive) {
    for (Zone* zone : _zones) {
        if (zone && zone->UnlockLevel() == unlockLevel) zone->SetActiveLockIndicator(isActive);
    }
}

bool ZoneManager::GetUnlockSpecificZone(int zoneID) const {
    const Zone* zone = FindZone(zoneID);
    if (!zone) LOG.Warning("Zone을 찾을 수 없습니다. id : {0}", zoneID);
    return zone && !zone->IsLock();
}

void ZoneManager::RefreshPlayerIn() {
    EnableNearZone(_currZoneId, true);
}

void ZoneManager::EnableFirstZone() {
    // Must be read before the next line overwrites the current id.
    const bool comesFromAfar = _currZoneId > Zone::FIRST_ZONE_ID;
    _currZoneId = Zone::FIRST_ZONE_ID;
    RefreshPlayerIn();
    // No entrance is crossed on this way home, so the snow or the ash would come along.
    if (const Zone* home = FindZone(_currZoneId); home && comesFromAfar) PlayBackgroundParticle(*home);
}

void ZoneManager::ShowEnterFirstZone() {
    ShowEnteringView(Zone::FIRST_ZONE_ID);
}

void ZoneManager::EnableCave() {
    if (Zone* zone = FindZoneHolding(EZoneObjectType::Cave)) zone->SetActiveObjectTrigger(EZoneObjectType::Cave, true);
}

void ZoneManager::EnableStoneZone() {
    if (Zone* zone = FindStoneZone()) zone->GetObject().SetActive(true);
}

void ZoneManager::PlayGatherStone(const std::set<int>& stoneIdxSet) {
    if (Zone* zone = FindStoneZone()) zone->PlayGatherStone(stoneIdxSet);
}

Transform* ZoneManager::GetUnlockCamTf(int level) const {
    const Zone* zone = FindZoneOpeningAt(level);
    if (!zone) LOG.Warning("해당 레벨에 열리는 Zone이 없습니다. level : {0}", level);
    return zone ? zone->UnlockCamTf() : nullptr;
}

Transform* ZoneManager::GetObjCamTf(EZoneObjectType type) const {
    const Zone* zone = FindZoneHolding(type);
    return zone ? zone->GetObjCamTf(type) : nullptr;
}

Transform* ZoneManager::GetZoneObjTf(EZoneObjectType type) const {
    // Goes through the zones in scene order, while GetObjCamTf takes the lowest id. The two can
    // pick different zones if several hold the type.
    for (const auto& [id, zone] : _zoneById) {
        if (zone && zone->HasObject(type)) return zone->GetObjectTf(type);
    }
    return nullptr;
}

void ZoneManager::DEV_RefreshZone() {
    UnlockZone(UserData::Level(), false);
}

void ZoneManager::OnEnterZone(int zoneID) {
    // Entering the current zone again changes nothing, so its weather is not restarted.
    if (zoneID == _currZoneId) return;
    _currZoneId = zoneID;
    EnterZone(zoneID);
}

void ZoneManager::EnterZone(int zoneID) {
    Zone* zone = FindZone(zoneID);
    if (!zone) return;
    zone->SetActiveShowObj(UserData::Level());
    EnableNearZone(zoneID, true);
    ShowEnteringView(zoneID);
    PlayBackgroundParticle(*zone);
}

// If zone 2 is the centre and its row names 1 and 3 as near, those two are shown and a zone 4 is
// hidden when `isHideNotNearZone` is set, or left alone when it is not. A zone for which
// TryUpdateExpose gives false keeps its current state either way.
void ZoneManager::EnableNearZone(int zoneID, bool isHideNotNearZone) {
    Zone* center = FindZone(zoneID);
    if (!center) return;
    const int level = UserData::Level();
    if (!center->GetObject().IsActiveSelf() && center->TryUpdateExpose(level)) center->SetActiveZone(true);

    const ZoneData* row = center->Data().Row();
    // Without a row the neighbours are unknown, so only the centre has been handled.
    if (!row) return;
    for (Zone* zone : _zones) {
        if (!zone || zone == center) continue;
        const bool isNear = row->IsNearZoneId(zone->ID());
        if ((isNear || isHideNotNearZone) && zone->TryUpdateExpose(level)) zone->SetActiveZone(isNear);
    }
}

void ZoneManager::ShowEnteringView(int zoneID) {
    if (_shownZoneIds.contains(zoneID) || zoneID == _prevBannerZoneId) return;
    // Remembered before the view is checked, so a missing view is not reported twice in a row for
    // the same zone. Only a banner really shown goes into `_shownZoneIds`, which then keeps that
    // zone from being greeted again.
    _prevBannerZoneId = zoneID;
    if (!_enteringView) {
        LOG.Warning("ZoneEnteringView가 없습니다.");
        return;
    }
    const Zone* zone = FindZone(zoneID);
    _enteringView->Show(zone ? zone->Data().Name() : std::string());
    _shownZoneIds.insert(zoneID);
}

void ZoneManager::PlayBackgroundParticle(const Zone& zone) {
    // Stopped before the lookup, so that entering a zone without an effect also ends the weather
    // of the last one.
    _backgroundParticleView.StopCurrPlaying();
    if (!_backgroundParticleView.ContainsParticle(zone.ID())) {
        const ZoneData* row = zone.Data().Row();
        ParticleSystem* particle = row ? row->BackgroundParticle() : nullptr;
        if (!particle) return;
        // Added on the first visit only; later visits find it in the view and just play it.
        _backgroundParticleView.Add(zone.ID(), particle);
    }
    _backgroundParticleView.Play(zone.ID());
}

Zone* ZoneManager::FindZone(int zoneID) const {
    const Ref<Zone>* zone = _zoneById.TryGet(zoneID);
    // An unknown id and an empty reference both come out as null.
    return zone ? zone->Get() : nullptr;
}

Zone* ZoneManager::FindZoneOpeningAt(int level) const {
    return FirstThat(_zones, [level](const Zone& zone) { return zone.UnlockLevel() == level; });
}

Zone* ZoneManager::FindZoneHolding(EZoneObjectType type) const {
    return FirstThat(_zones, [type](const Zone& zone) { return zone.HasObject(type); });
}

Zone* ZoneManager::FindStoneZone() const {
    Zone* zone = FindZone(FIXED_LEVEL_MAIN_QUEST);
    if (!zone) LOG.Warning("Zone을 찾을 수 없습니다. id : {0}", FIXED_LEVEL_MAIN_QUEST);
    return zone;
}

}  // namespace Tarnwick
