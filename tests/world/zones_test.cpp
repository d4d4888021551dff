#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "world/zones/zone.h"
#include "world/zones/zone_manager.h"
#include "world_fixture.h"

namespace {

using namespace Engine;
using namespace Tarnwick;

class Zones : public Testing::WorldFixture {
protected:
    Zone& SpawnCanyon() { return Spawn<Zone>("{name: Canyon, from: World/Zones/Canyon}"); }

    static float CanyonBrightness() {
        return Resources::Load<Material>("Map/Materials/Zone3")->GetColor("_BaseColor").r;
    }

    void InitManager() {
        manager = std::make_unique<ZoneManager>();
        manager->Init(UserData::Level(), &CreateObject("Camera")->GetTransform());
    }

    std::unique_ptr<ZoneManager> manager;
};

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
    EXPECT_FALSE(ReadSave("Zone_3")["zone_islock"].AsBool(true));
    EXPECT_FALSE(IsShown("Canyon/Zone/Locked"));
    StepSeconds(1.8);
    EXPECT_TRUE(IsShown("Canyon/Zone/Fog"));
    EXPECT_EQ(calls, 0);
    StepSeconds(0.4);
    EXPECT_FALSE(IsShown("Canyon/Zone/Fog"));
    EXPECT_EQ(CanyonBrightness(), 1);

    // Every later level unlocks it again, which must not swing the door a second time.
    manager->UnlockZone(4, false, [&] { ++calls; });
    StepSeconds(0.3);
    EXPECT_NEAR(Scene::Find("Canyon/Zone/Door/LeafRight")->GetTransform().LocalEulerAngles().y, 88, 0.5);
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Zones, TheSaveDecidesTheLockButNeverTheId) {
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {"not json", true},
        {R"({"zone_id":"1","zone_islock":"true"})", true},
        {R"({"zone_id":3,"zone_islock":"False"})", false},
    };
    StartApp(1);
    for (const auto& [text, isLocked] : cases) {
        Quillane::FileSaveUtil::Save("Zone_3", text);
        Zone& zone = SpawnCanyon();
        zone.Init(1);
        EXPECT_EQ(zone.ID(), 3) << text;
        EXPECT_EQ(zone.IsLock(), isLocked) << text;
        EXPECT_EQ(zone.GetObject().Find("Fog")->IsActiveSelf(), isLocked) << text;
    }
}

TEST_F(Zones, EnteringShowsNeighboursBannerAndWeather) {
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
    EXPECT_TRUE(IsShown("Z2"));
    EXPECT_FALSE(IsShown("Z3"));
    EXPECT_FALSE(IsShown("Z1/Old"));
    EXPECT_FALSE(IsShown("Z1/New"));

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
    StepSeconds(2.4);
    zones[1]->OnPlayerIn(nullptr);
    EXPECT_TRUE(snow->IsEmitting());
    EXPECT_FALSE(IsShown("ZoneEnteringView"));
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::EnterZone, 2), 2);

    // A defeat takes the player home past every entrance.
    manager->EnableFirstZone();
    EXPECT_FALSE(snow->IsEmitting());
}

}  // namespace
