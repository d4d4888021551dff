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

    static float CanyonBrightness() {
        return Resources::Load<Material>("Map/Materials/Zone3")->GetColor("_BaseColor").r;
    }

    void InitManager() {
        manager = std::make_unique<ZoneManager>();
        manager->Init(UserData::Level(), &CreateObject("Camera")->GetTransform());
    }

    std::unique_ptr<ZoneManager> manager;
};

/// What the shipped zones hang on their doors and show by level.
class ShippedZones : public Testing::WorldFixture {
protected:
    static constexpr std::string_view LOCKED_ZONES[] = {"Jungle",     "Canyon", "Shore",  "Park",
                                                        "Laboratory", "Snow",   "Volcano"};
    static constexpr std::string_view ALL_ZONES[] = {"Meadow", "Jungle",     "Canyon", "Shore",
                                                     "Park",   "Laboratory", "Snow",   "Volcano"};

    Zone& SpawnZone(std::string_view name) {
        Spawn(fmt::format("{{name: {0}, from: World/Zones/{0}}}", name));
        return *Ref(Ref(Scene::Find(fmt::format("{}/Zone", name)))->GetComponent<Zone>());
    }

    /// A field that the editor sets, read by its name.
    template <class T>
    static const T& Field(Zone& zone, std::string_view wanted) {
        const T* found = nullptr;
        Zone::VisitMembers([&](const char* name, auto member) {
            using Pointer = std::remove_cv_t<decltype(member.POINTER)>;
            if constexpr (std::is_member_object_pointer_v<Pointer>) {
                const auto& field = zone.*member.POINTER;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, T>) {
                    if (name == wanted) found = &field;
                }
            }
        });
        if (!found) throw std::logic_error(fmt::format("Zone has no field {}", wanted));
        return *found;
    }

    using Objects = std::vector<Ref<SceneObject>>;

    static bool AllShown(const Objects& objects) {
        return std::ranges::all_of(objects, [](SceneObject* object) { return object->IsActiveInScene(); });
    }
    static bool NoneShown(const Objects& objects) {
        return std::ranges::none_of(objects, [](SceneObject* object) { return object->IsActiveInScene(); });
    }
};

TEST_F(ShippedZones, TheLockStaysInSightUntilTheDoorHasSwungOpen) {
    StartApp(1);
    std::vector<Zone*> zones;
    for (const std::string_view name : LOCKED_ZONES) zones.push_back(&SpawnZone(name));
    for (Zone* zone : zones) {
        SCOPED_TRACE(zone->GetObject().Parent()->Name());
        zone->Init(1);
        const auto& lockShowing = Field<Objects>(*zone, "_lockShowingObjects");
        const auto& doorAnim = Field<Objects>(*zone, "_doorAnimObjects");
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
    StepSeconds(1);
    for (Zone* zone : zones) {
        SCOPED_TRACE(zone->GetObject().Parent()->Name());
        EXPECT_TRUE(AllShown(Field<Objects>(*zone, "_lockShowingObjects")));
        EXPECT_TRUE(AllShown(Field<Objects>(*zone, "_doorAnimObjects")));
        EXPECT_TRUE(Ref(zone->GetObject().Find("DoorDust/Left"))->GetComponent<ParticleSystem>()->IsEmitting());
    }
    StepSeconds(1);
    for (Zone* zone : zones) {
        SCOPED_TRACE(zone->GetObject().Parent()->Name());
        EXPECT_TRUE(NoneShown(Field<Objects>(*zone, "_lockShowingObjects")));
        EXPECT_TRUE(NoneShown(Field<Objects>(*zone, "_doorAnimObjects")));
    }
}

TEST_F(ShippedZones, AnOpenZoneShowsNoLockAfterARestart) {
    StartApp(12);
    std::vector<Zone*> zones;
    for (const std::string_view name : LOCKED_ZONES) zones.push_back(&SpawnZone(name));
    for (Zone* zone : zones) zone->Init(12);
    Step(3);
    for (Zone* zone : zones) {
        SCOPED_TRACE(zone->GetObject().Parent()->Name());
        EXPECT_TRUE(NoneShown(Field<Objects>(*zone, "_lockShowingObjects")));
        EXPECT_TRUE(NoneShown(Field<Objects>(*zone, "_doorAnimObjects")));
    }
}

}  // namespace
