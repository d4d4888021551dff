/*
 * Checks when zones are locked, fogged, shown and entered, on the shipped zones and on four made
 * up in a table. The Zones fixture can put a ZoneManager over whatever zones are in the scene,
 * while ShippedZones calls Init, SetLock, Unlock and SetActiveShowObj on each Zone itself and
 * reads its editor-set lists by name. A test starts the app first, because the player's level
 * lives in UserData, then spawns its zones, and sets up the manager last. Between checks the tests
 * step time by hand, so each expectation pins one moment of a timed opening.
 */
#include "engine/core/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "world/field/obstacle.h"
#include "world/zones/zone.h"
#include "world/zones/zone_manager.h"
#include "world_fixture.h"

namespace {

using namespace Engine;
using namespace Tarnwick;

class Zones : public Testing::WorldFixture {
protected:
    Zone& SpawnCanyon() { return Spawn<Zone>("{name: Canyon, from: World/Zones/Canyon}"); }

    // Reads the red channel alone, which the unlock test wants below 0.5 while the zone is locked
    // and exactly 1 once its fog has gone.
    static float CanyonBrightness() {
        return Resources::Load<Material>("Map/Materials/Zone3")->GetColor("_BaseColor").r;
    }

    // Needs StartApp first, since the level comes from UserData. The Camera object made here is
    // also where the weather effects are looked up later, as in "Camera/WeatherSnow".
    void InitManager() {
        manager = std::make_unique<ZoneManager>();
        manager->Init(UserData::Level(), &CreateObject("Camera")->GetTransform());
    }

    std::unique_ptr<ZoneManager> manager;
};

/// What the shipped zones hang on their doors and show by level.
class ShippedZones : public Testing::WorldFixture {
protected:
    // ALL_ZONES without Meadow, which the door tests leave out.
    static constexpr std::string_view LOCKED_ZONES[] = {"Jungle",     "Canyon", "Shore",  "Park",
                                                        "Laboratory", "Snow",   "Volcano"};
    static constexpr std::string_view ALL_ZONES[] = {"Meadow", "Jungle",     "Canyon", "Shore",
                                                     "Park",   "Laboratory", "Snow",   "Volcano"};

    Zone& SpawnZone(std::string_view name) {
        // Doubled braces come out of fmt as single ones, so "Snow" gives {name: Snow, from:
        // World/Zones/Snow}. The Zone component sits on the child called Zone and not on the root,
        // which is why the tests take a zone's name from its parent.
        Spawn(fmt::format("{{name: {0}, from: World/Zones/{0}}}", name));
        return *Ref(Ref(Scene::Find(fmt::format("{}/Zone", name)))->GetComponent<Zone>());
    }

    /// A field that the editor sets, read by its name.
    template <class T>
    static const T& Field(Zone& zone, std::string_view wanted) {
        const T* found = nullptr;
        // The lambda is compiled once for each kind of member, so both tests on types have to be
        // `if constexpr`: the first drops members that are not data, and the second drops fields
        // whose address could not be stored in `found`.
        Zone::VisitMembers([&](const char* name, auto member) {
            using Pointer = std::remove_cv_t<decltype(member.POINTER)>;
            if constexpr (std::is_member_object_pointer_v<Pointer>) {
                const auto& field = zone.*member.POINTER;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, T>) {
                    if (name == wanted) found = &field;
                }
            }
        });
        // Reached when the name is unknown and also when the field exists with a type other than
        // T.
        if (!found) throw std::logic_error(fmt::format("Zone has no field {}", wanted));
        return *found;
    }

    using Objects = std::vector<Ref<SceneObject>>;

    // An empty list passes both this and NoneShown, so a test has to check first that the list
    // holds something.
    static bool AllShown(const Objects& objects) {
        return std::ranges::all_of(objects, [](SceneObject* object) { return object->IsActiveInScene(); });
    }
    static bool NoneShown(const Objects& objects) {
        return std::ranges::none_of(objects, [](SceneObject* object) { return object->IsActiveInScene(); });
    }

    /// Every locked zone of the map, spawned and set up for a player of `level`.
    std::vector<Zone*> SpawnLockedZones(int level) {
        std::vector<Zone*> zones;
        for (const std::string_view name : LOCKED_ZONES) zones.push_back(&SpawnZone(name));
        for (Zone* zone : zones) zone->Init(level);
        return zones;
    }

    /// Whether each zone shows all of its lock and door pieces, or none of them.
    static void ExpectDoorPieces(const std::vector<Zone*>& zones, bool shown) {
        for (Zone* zone : zones) {
            SCOPED_TRACE(zone->GetObject().Parent()->Name());
            for (const char* list : {"_lockShowingObjects", "_doorAnimObjects"}) {
                const Objects& objects = Field<Objects>(*zone, list);
                // A door with only some of its pieces hidden fails whichever way `shown` is set.
                EXPECT_TRUE(shown ? AllShown(objects) : NoneShown(objects)) << list;
            }
        }
    }
};

TEST_F(ShippedZones, TheLockStaysInSightUntilTheDoorHasSwungOpen) {
    StartApp(1);
    const std::vector<Zone*> zones = SpawnLockedZones(1);
    for (Zone* zone : zones) {
        SCOPED_TRACE(zone->GetObject().Parent()->Name());
        const auto& lockShowing = Field<Objects>(*zone, "_lockShowingObjects");
        const auto& doorAnim = Field<Objects>(*zone, "_doorAnimObjects");
        // Without these checks an emptied list in a prefab would let every later expectation about
        // its pieces pass.
        ASSERT_FALSE(lockShowing.empty());
        ASSERT_FALSE(doorAnim.empty());
        for (SceneObject* object : lockShowing) ASSERT_NE(object, nullptr);
        for (SceneObject* object : doorAnim) ASSERT_NE(object, nullptr);
        EXPECT_TRUE(AllShown(lockShowing));
        // Every bar across a way in goes either as the zone opens or with the lock's pieces.
        for (const auto* gate : zone->GetObject().GetComponentsInChildren<Obstacle>(true)) {
            const auto within = [&](const SceneObject* group) {
                return gate->GetTransform().IsChildOf(group->GetTransform());
            };
            EXPECT_TRUE(within(zone->GetObject().Find("Locked")) || std::ranges::any_of(lockShowing, within))
                << gate->GetObject().Path();
        }
    }
    Step(2);
    for (Zone* zone : zones) {
        zone->SetLock(false);
        zone->Unlock(zone->UnlockLevel(), false);
    }
    // Looks twice into the opening: after one second the pieces are still there and the left dust
    // is blowing, and after two seconds they are gone.
    StepSeconds(1);
    ExpectDoorPieces(zones, true);
    for (Zone* zone : zones) {
        EXPECT_TRUE(Ref(zone->GetObject().Find("DoorDust/Left"))->GetComponent<ParticleSystem>()->IsEmitting())
            << zone->GetObject().Parent()->Name();
    }
    StepSeconds(1);
    ExpectDoorPieces(zones, false);
}

TEST_F(ShippedZones, AnOpenZoneShowsNoLockAfterARestart) {
    // Nothing calls Unlock here, so Init alone has to hide the pieces for a player of level 12.
    StartApp(12);
    const std::vector<Zone*> zones = SpawnLockedZones(12);
    Step(3);
    ExpectDoorPieces(zones, false);
}

TEST_F(ShippedZones, WhatALevelShowsOrHidesChangesThenAndStaysSo) {
    StartApp(1);
    int records = 0;
    for (const std::string_view name : ALL_ZONES) {
        Zone& zone = SpawnZone(name);
        zone.Init(1);
        const auto& showObjects = Field<std::vector<ZoneShowObject>>(zone, "_showObjects");
        // Levels rise one by one on the same zone, so a record is checked before its level, at it
        // and at every level after it up to 12.
        for (int level = 1; level <= 12; ++level) {
            zone.SetActiveShowObj(level);
            for (const ZoneShowObject& record : showObjects) {
                SCOPED_TRACE(fmt::format("{} level {}", name, level));
                ASSERT_NE(record.root, nullptr);
                ASSERT_GT(record.level, 1) << "nobody would see it change";
                ASSERT_NE(record.type, EZoneModelShowingType::Unknown);
                // Both sides are truth values. For a Show record of level 5, level 4 gives false
                // == true, so hidden, and level 5 gives true == true, so shown. A Hide record
                // turns each answer round.
                EXPECT_EQ(record.root->IsActiveSelf(),
                          (level >= record.level) == (record.type == EZoneModelShowingType::Show))
                    << record.root->Path();
            }
        }
        records += static_cast<int>(showObjects.size());
    }
    // The loops above check nothing for a zone without records, so this keeps the test from
    // passing on empty lists.
    EXPECT_GE(records, 3);
}

TEST_F(Zones, UnlockLiftsFogOpensDoorAndCallsBackOnce) {
    StartApp(2);
    SpawnCanyon();
    InitManager();
    Step(2);
    EXPECT_FALSE(manager->GetUnlockSpecificZone(3));
    EXPECT_LT(CanyonBrightness(), 0.5f);
    EXPECT_EQ(manager->GetUnlockCamTf(2), nullptr);

    int calls = 0;
    manager->UnlockZone(3, false, [&] { ++calls; });
    // The default of true stands for locked, so a save that lacks the key fails here. The save and
    // the Locked group change at once, before any time is stepped.
    EXPECT_FALSE(ReadSave("Zone_3")["zone_islock"].AsBool(true));
    EXPECT_FALSE(IsShown("Canyon/Zone/Locked"));
    // The fog is still up at 1.8 seconds and gone at 2.2, which brackets its end without tying the
    // test to one frame.
    StepSeconds(1.8);
    EXPECT_TRUE(IsShown("Canyon/Zone/Fog"));
    EXPECT_EQ(calls, 0);
    StepSeconds(0.4);
    EXPECT_FALSE(IsShown("Canyon/Zone/Fog"));
    EXPECT_EQ(CanyonBrightness(), 1);

    // Every later level unlocks it again, which must not swing the door a second time.
    manager->UnlockZone(4, false, [&] { ++calls; });
    // A door swinging again would be well away from its open angle of 88 degrees after 0.3
    // seconds.
    StepSeconds(0.3);
    EXPECT_NEAR(Scene::Find("Canyon/Zone/Door/LeafRight")->GetTransform().LocalEulerAngles().y, 88, 0.5);
    StepSeconds(2);
    // Counts both callbacks together, so the one passed with the repeated unlock must not have run
    // even after its own 2.3 seconds.
    EXPECT_EQ(calls, 1);
}

TEST_F(Zones, TheSaveDecidesTheLockButNeverTheId) {
    // Each pair is the text of the save and the lock expected from it. An empty object and
    // unreadable text both leave the zone locked, and the flag may be a string with a capital
    // letter.
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {"not json", true},
        {R"({"zone_id":"1","zone_islock":"true"})", true},
        {R"({"zone_id":3,"zone_islock":"False"})", false},
    };
    StartApp(1);
    for (const auto& [text, isLocked] : cases) {
        Quillane::FileSaveUtil::Save("Zone_3", text);
        // Each pass adds one more Canyon to the scene, so the checks go through the returned zone
        // and not through a path that several objects share.
        Zone& zone = SpawnCanyon();
        zone.Init(1);
        EXPECT_EQ(zone.ID(), 3) << text;
        EXPECT_EQ(zone.IsLock(), isLocked) << text;
        EXPECT_EQ(zone.GetObject().Find("Fog")->IsActiveSelf(), isLocked) << text;
    }
}

TEST_F(Zones, EnteringShowsNeighboursBannerAndWeather) {
    // The table is replaced before StartApp so that the app comes up with these rows. At level 2,
    // zone 3 may be seen but zone 4, with an expose_level of 3, may not.
    WriteTable("ZoneData", {"id", "name", "unlock_level", "expose_level", "near_zone_ids", "background_particle_path"},
               {{1, "One", 1, 1, "2", "Effects/WeatherMeadow"},
                {2, "Two", 1, 1, "1,3,4", "Effects/WeatherSnow"},
                {3, "Three", 5, 2, "2", ""},
                {4, "Four", 5, 3, "2", ""}});
    StartApp(2);
    std::vector<Zone*> zones;
    for (int id = 1; id <= 4; ++id) {
        zones.push_back(&Spawn<Zone>(fmt::format(R"(
            name: Z{0}
            components: {{Zone: {{_id: {0}, _showObjects: [{{level: 2, root: Old, type: Hide}}, {{level: 3, root: New, type: Show}}]}}}}
            children: [{{name: Old}}, {{name: New, active: false}}])",
                                                 id)));
    }
    InitManager();
    manager->EnableFirstZone();
    // Zone 2 is a neighbour of zone 1 and zone 3 is not. At level 2 Old has reached its hiding
    // level, while New waits for level 3.
    EXPECT_TRUE(IsShown("Z2"));
    EXPECT_FALSE(IsShown("Z3"));
    EXPECT_FALSE(IsShown("Z1/Old"));
    EXPECT_FALSE(IsShown("Z1/New"));

    // The index is one less than the id, so this is zone 3, which is neither in sight nor unlocked
    // at level 2. Entering it must not count.
    zones[2]->OnPlayerIn(nullptr);
    EXPECT_EQ(EventCollector::GetEventCount(EGlobalEventType::EnterZone), 0);

    zones[1]->OnPlayerIn(nullptr);
    EXPECT_TRUE(IsShown("Z3"));
    EXPECT_FALSE(IsShown("Z4"));
    EXPECT_TRUE(IsShown("ZoneEnteringView"));
    const auto* snow = Scene::Find("Camera/WeatherSnow")->GetComponent<ParticleSystem>();
    StepSeconds(2.4);
    EXPECT_FALSE(IsShown("ZoneEnteringView"));

    zones[0]->OnPlayerIn(nullptr);
    EXPECT_FALSE(snow->IsEmitting());
    // Lets any banner from zone 1 run out, so that the check below can only see one raised by the
    // second visit to zone 2.
    StepSeconds(2.4);
    zones[1]->OnPlayerIn(nullptr);
    // The pointer dates from the first visit, so the same particle system has to start again and
    // not a fresh copy.
    EXPECT_TRUE(snow->IsEmitting());
    EXPECT_FALSE(IsShown("ZoneEnteringView"));
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::EnterZone, 2), 2);

    // A defeat takes the player home past every entrance.
    manager->EnableFirstZone();
    EXPECT_FALSE(snow->IsEmitting());
}

}  // namespace
