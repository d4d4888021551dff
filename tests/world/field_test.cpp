#include <fmt/format.h>

#include "characters/enemies/enemy_character.h"
#include "characters/items/drop_item_emitter.h"
#include "characters/player/playable_character.h"
#include "characters/player/wall_slide.h"
#include "data/kinds/drop_item_info.h"
#include "data/records/treasure_box_records.h"
#include "data/records/world_records.h"
#include "data/statics/data_base.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/navigation/nav_path.h"
#include "engine/navigation/nav_world.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/fades_in_front.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/seen_through.h"
#include "foundation/collections/collection_extensions.h"
#include "progression/allies/ally_management_manager.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/props/egg.h"
#include "session/triggers/trigger_receiver.h"
#include "session/units/ally_unit_manager.h"
#include "support/game_fixture.h"
#include "support/screenshot.h"
#include "support/sight.h"
#include "world/buildings/building_base.h"
#include "world/buildings/building_manager.h"
#include "world/field/lava_ground.h"
#include "world/field/obstacle.h"
#include "world/nests/egg_generator.h"
#include "world/nests/nest.h"
#include "world/places/ancient_stone.h"
#include "world/places/zone_places.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/treasure/treasure_box_object.h"
#include "world/treasure/treasure_box_pos.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/zones/zone.h"
#include "world/zones/zone_manager.h"

namespace {

using namespace Engine;
using namespace Tarnwick;
using Quillane::DataBase;

constexpr int LAST_ZONE_LEVEL = 12;

/// The shipped world, in the running game.
class TheField : public Testing::GameFixture {
protected:
    /// With one harmless enemy, or those given, and no new buttons to announce, so that nothing interrupts the test.
    void BootInPeace(int level,
                     std::string_view enemies = "children: [{from: Enemies/Armadilo, position: [-2, 0, -26]}]") {
        WriteAsset("World/Enemies.yaml", enemies);
        WriteAsset("text/statics/IngameButtonData_1.json", R"([{"id": "int"},
            {"id": 1, "button_type": 10, "need_level": 99, "icon_path": "IngameButton/Icon_CombatBuff"},
            {"id": 2, "button_type": 20, "need_level": 99, "icon_path": "IngameButton/Icon_MonthlyCard"}])");
        Boot(level);
    }

    /// With one enemy, named as under Enemies/, that guards a place.
    void BootWithAGuard(int level, std::string_view enemy, Vector3 place) {
        BootInPeace(level, fmt::format(R"(
            components: {{PathHelper: {{_paths: [{{_pathID: 1, _points: [Guard]}}]}}}}
            children:
              - {{name: Guard, position: [{0}, 0, {1}]}}
              - {{from: Enemies/{2}, position: [{0}, 0, {1}], components: {{EnemyCharacter: {{_pathID: 1}}}}}})",
                                       place.x, place.z, enemy));
    }

    /// Whether the dinosaur is kept in sight: by its silhouette, and by the creatures that fade in front of it. Hidden
    /// at once; kept once they have had the time to fade.
    void KeepInSight(bool isKept) {
        const auto keepers = Player().GetObject().GetComponentsInChildren<SeenThrough>();
        ASSERT_FALSE(keepers.empty());
        for (SeenThrough* keeper : keepers) keeper->SetEnabled(isKept);
        for (FadesInFront* fader : Scene::FindAll<FadesInFront>()) fader->SetEnabled(isKept);
        if (isKept) StepSeconds(0.4);
    }

    /// Stands the dinosaur at a place where something is between it and the camera, and requires that most of it is
    /// seen all the same, and stands out from what hides it. Pictures with and without its silhouette are saved as
    /// `name`.
    void ExpectInSight(std::string_view name, Vector3 place) {
        Teleport(place);
        KeepInSight(false);
        Shot(fmt::format("{}_hidden", name));
        KeepInSight(true);
        Shot(name);
        const std::optional<Testing::Sight> sight = Testing::LookAt(Player().GetObject());
        ASSERT_TRUE(sight) << name;
        EXPECT_GE(sight->amongMeshes, 0.7) << name;
        EXPECT_GE(sight->legibleAmongMeshes, 0.7) << name;
    }

    /// The length of the way, if there is one that ends within `reach` of the goal.
    static std::optional<float> WayLength(Vector3 from, Vector3 to, float reach = 0.5f) {
        const NavMesh& mesh = Global<NavWorld>().CurrentMesh();
        const auto start = mesh.Nearest(from, 3);
        const auto goal = mesh.Nearest(to, 3);
        if (!start || !goal) return std::nullopt;
        NavPath path;
        path.Plan(mesh, *start, *goal);
        if (glm::distance(Math::Flat(path.End()), Math::Flat(to)) > reach) return std::nullopt;
        return path.Length(mesh);
    }

    template <class T>
    static std::vector<const Component*> Placed() {
        const auto found = Scene::Find("Field")->GetComponentsInChildren<T>(true);
        return {found.begin(), found.end()};
    }

    static int ZoneOf(const Component& placed) {
        const SceneObject* object = &placed.GetObject();
        while (!object->Find("Zone")) object = object->Parent();
        return object->Find("Zone")->GetComponent<Zone>()->ID();
    }

    static int UnlockLevel(int zone) { return DataBase::Get<ZoneData>(zone)->unlock_level; }
    static Vector3 At(const Component& placed) { return placed.GetTransform().Position(); }
    static int Balance(ECurrencyType type) { return CurrencyManager::GetCurrencyAmount(type); }

    template <class T>
    static T& Named(std::string_view name) {
        return *Ref(Ref(Scene::Find("Field")->FindDescendant(name))->GetComponent<T>());
    }
};

TEST_F(TheField, EachZoneCanBeReachedAtItsLevelAndNotBefore) {
    BootInPeace(1);
    for (int level = 1; level <= LAST_ZONE_LEVEL; ++level) {
        for (int zone = 1; zone <= 8; ++zone) {
            EXPECT_EQ(WayLength(Spot(1, "Start"), Spot(zone, "Arena")).has_value(), level >= UnlockLevel(zone))
                << "zone " << zone << " at level " << level;
        }
        // The dinosaur does not follow the mesh, so it is also run into every gate that opens now or next.
        for (const Component* gate : Placed<Obstacle>()) {
            const int opensAt = UnlockLevel(ZoneOf(*gate));
            if (opensAt != level && opensAt != level + 1) continue;
            const Vector3 inward = gate->GetTransform().Forward();
            Teleport(At(*gate) - inward * 5.0f);
            Steer(inward, 2);
            EXPECT_EQ(glm::dot(PlayerPosition() - At(*gate), inward) > 0, opensAt == level)
                << gate->GetObject().Path() << " at level " << level;
        }
        Teleport(Spot(1, "Opening"));
        GainLevel();
    }
    for (int zone = 2; zone <= 8; ++zone) {
        EXPECT_GT(EventCollector::GetEventCountWithParam(EGlobalEventType::EnterZone, zone), 0) << zone;
    }
}

TEST_F(TheField, EverythingPlacedIsOnOpenGroundAndNearAHatcher) {
    BootInPeace(LAST_ZONE_LEVEL);
    const float speed = 8;
    for (const auto& kind : {Placed<Nest>(), Placed<BuildingBase>(), Placed<TreasureBoxPos>(),
                             Placed<ZoneTriggerObject>(), Placed<LavaGround>()}) {
        EXPECT_FALSE(kind.empty());
        for (const Component* placed : kind) {
            // The monuments are solid in the middle.
            const float reach = dynamic_cast<const ZoneTriggerObject*>(placed) ? 2.8f : 0.5f;
            const auto way = WayLength(Spot(ZoneOf(*placed), "Hatcher1"), At(*placed), reach);
            ASSERT_TRUE(way) << placed->GetObject().Path();
            EXPECT_LT(*way / speed, 20) << placed->GetObject().Path();
        }
    }
}

TEST_F(TheField, BoxesAppearOnlyWhereThePlayerCanGo) {
    BootInPeace(1);
    std::vector<int> zoneOfPoint;
    for (const Component* point : Placed<TreasureBoxPos>()) {
        if (point->GetObject().Name().starts_with("FieldBox")) zoneOfPoint.push_back(ZoneOf(*point));
    }
    int nextLevel = 1;
    for (const auto& [id, rule] : CreateFieldTreasureBoxData::SortedDataById()) {
        EXPECT_EQ(rule->level_min, std::exchange(nextLevel, rule->level_max + 1)) << "A gap would end the chain.";
        for (int point : Quillane::CollectionExtensions::ToIntList(rule->point_list)) {
            EXPECT_LE(UnlockLevel(zoneOfPoint.at(point - 1)), rule->level_min) << "rule " << id;
        }
    }
    EXPECT_GT(nextLevel, 15);
    EXPECT_EQ(Scene::FindAll<TreasureBoxObject>().size(), Placed<TreasureBoxPos>().size() - zoneOfPoint.size());

    // Facing a locked gate, a level's box must not fall behind it.
    const auto& gate = Named<Obstacle>("Gate1");
    Teleport(At(gate) - gate.GetTransform().Forward() * 5.0f);
    Steer(gate.GetTransform().Forward(), 0.4);
    TreasureBoxManager::RegenTreasureBox(EConditionType::LevelUp, {}, 3);
    EXPECT_TRUE(WayLength(Spot(1, "Start"), At(*TreasureBoxManager::TryGetTreasureBoxObj(EConditionType::LevelUp, 3))));
}

TEST_F(TheField, TheDinosaurIsSeenBehindTheCampsCratesAndTheCavesHill) {
    BootInPeace(2);
    ExpectInSight("behind_crates", {10.7f, 0, -16.2f});
    ExpectInSight("behind_cave_hill", {1.1f, 0, 9.0f});
}

TEST_F(TheField, TheDinosaurIsSeenBehindTreesBonesAndParasols) {
    BootInPeace(8);
    ExpectInSight("behind_tree", {-12.0f, 0, 128.9f});
    ExpectInSight("behind_bones", {107.1f, 0, -23.0f});
    ExpectInSight("behind_parasol", {-88.2f, 0, 36.9f});
}

// Under a hatcher's arch, just beyond a crown that hides only its legs, and behind a creature as tall as a tree: an
// enemy in front hides it as a tree does.
TEST_F(TheField, TheDinosaurIsSeenUnderArchesBeyondCrownsAndBehindBigCreatures) {
    const Vector3 beast = Spot(1, "Arena");
    BootWithAGuard(8, "Brachiosaurus", beast);
    StepSeconds(1);
    const Vector3 away = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Forward()));
    const Vector3 greatTree{19.8f, 0, 0};
    const std::pair<std::string_view, Vector3> spots[] = {
        {"under_hatcher_arch", Spot(1, "Hatcher1") + away * 0.8f},
        {"beyond_crown", greatTree + away * 9.0f},
        {"behind_sauropod", beast + away * 2.0f},
    };
    for (const auto& [name, place] : spots) ExpectInSight(name, place);
}

// Standing in a nest, on a hatcher's site or on a path, the dinosaur is drawn over the straw, or cut off at its feet by
// the ground as if it stood in it, and no silhouette is drawn there: a ragged deep blue band along its feet and flanks
// read as a fault. Beyond the hatcher, behind its arch and crown, the silhouette still shows.
TEST_F(TheField, TheDinosaurShowsNoSilhouetteWhereOnlyWhatItStandsInCutsItOff) {
    BootInPeace(1);
    const Vector3 away = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Forward()));
    const std::pair<std::string_view, Vector3> spots[] = {
        {"in_nest", Spot(1, "Nest1")},
        {"on_hatcher_site", Spot(1, "Hatcher2") + away * 0.8f},
        {"on_path", Spot(1, "Start")},
    };
    for (const auto& [name, place] : spots) {
        Teleport(place);
        StepSeconds(1);
        Shot(name);
        const std::optional<double> share = Testing::SilhouetteShareOf(Player().GetObject());
        ASSERT_TRUE(share) << name;
        EXPECT_LT(*share, 0.002) << name;
    }
    Teleport(Spot(1, "Hatcher1") + away * 3.0f);
    StepSeconds(1);
    const std::optional<double> behindArch = Testing::SilhouetteShareOf(Player().GetObject());
    ASSERT_TRUE(behindArch);
    EXPECT_GT(*behindArch, 0.1) << "behind the arch the silhouette should show";
}

// A long-neck between the camera and the dinosaur fades, a little in each frame, until the dinosaur is seen through it
// much as it looks alone; a deep blue silhouette on its blue hide read as a shadow on it. Once the dinosaur has walked
// away it comes back as gradually.
TEST_F(TheField, ABigCreatureInFrontFadesForTheDinosaurAndComesBack) {
    const Vector3 beast = Spot(1, "Arena");
    BootWithAGuard(8, "Brachiosaurus", beast);
    StepSeconds(1);
    const auto& body = *Scene::FindAll<FadesInFront>().at(0)->GetObject().GetComponentInChildren<MeshRenderer>();
    ASSERT_EQ(body.Opacity(), 1.0f);
    const Vector3 away = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Forward()));

    // The opacity at each frame, from the one in which the dinosaur stops behind it or walks off. The fixture may take
    // more than one frame in a step.
    using Course = std::vector<std::pair<std::int64_t, float>>;
    const auto follow = [&](Vector3 place) {
        Player().GetTransform().SetPosition(place);
        Course course;
        for (int step = 0; step < 30; ++step) {
            Step();
            course.emplace_back(Time::Frame(), body.Opacity());
        }
        return course;
    };
    const auto expectGradual = [](const Course& course, std::string_view what) {
        for (std::size_t i = 1; i < course.size(); ++i) {
            const auto frames = static_cast<float>(course[i].first - course[i - 1].first);
            EXPECT_LE(std::abs(course[i].second - course[i - 1].second), 0.15f * frames) << what << " pops at " << i;
        }
    };
    const Course fading = follow(beast + away * 2.0f);
    expectGradual(fading, "fading");
    EXPECT_LT(fading.back().second, 0.5f);
    const std::optional<Testing::Sight> sight = Testing::LookAt(Player().GetObject());
    ASSERT_TRUE(sight);
    EXPECT_GE(sight->asItselfAmongMeshes, 0.7) << "the dinosaur should be seen through it in its own colours";

    const Course back = follow(beast - away * 12.0f);
    expectGradual(back, "coming back");
    EXPECT_EQ(back.back().second, 1.0f);
}

/// A creature that was seen to hide the dinosaur in plays, and how far behind it the dinosaur stops.
struct Cover {
    std::string_view creature;
    float behind = 0;

    friend void PrintTo(const Cover& cover, std::ostream* out) { *out << cover.creature; }
};

/// A creature that fades in front of the first level's small dinosaur.
class AFadeInFront : public TheField, public testing::WithParamInterface<Cover> {};

// Most of the dinosaur can be made out in every frame of a fade, from the frame in which it stops behind the creature
// until that has faded, and from the frame in which it walks off until the creature is whole again: by its silhouette
// while the creature is still mostly there, and through it once it is faint. Through a creature that has only begun to
// fade, the dinosaur's own colours are too faint to make out.
TEST_P(AFadeInFront, KeepsTheDinosaurInSightInEveryFrame) {
    const Vector3 beast = Spot(1, "Arena");
    BootWithAGuard(1, GetParam().creature, beast);
    CharacterBase::SetCanDamage(false);  // A fight would turn the dinosaur red, and then end the fade.
    StepSeconds(1);
    const FadesInFront& fader =
        *Ref(Scene::FindAll<EnemyCharacter>().at(0)->GetObject().GetComponentInChildren<FadesInFront>());
    const Vector3 away = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Forward()));
    const Vector3 behind = beast + away * GetParam().behind;
    const Vector3 before = beast - away * 12.0f;
    Teleport(behind);
    KeepInSight(false);
    const std::optional<Testing::Sight> hidden = Testing::LookAt(Player().GetObject());
    ASSERT_TRUE(hidden);
    EXPECT_LT(hidden->amongMeshes, 0.6) << "the creature must stand in front for this spot to tell anything";
    Teleport(before);
    KeepInSight(true);
    ASSERT_EQ(fader.Fade(), 0.0f);

    // Each frame until the fade has run its course.
    const auto follow = [&](Vector3 place, float until, std::string_view what) {
        Player().GetTransform().SetPosition(place);
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            const std::optional<Testing::Sight> sight = Testing::LookAt(Player().GetObject());
            ASSERT_TRUE(sight) << what << ", frame " << frame;
            EXPECT_GE(sight->amongMeshes, 0.7) << what << ", frame " << frame << ", fade " << fader.Fade();
            EXPECT_GE(sight->legibleAmongMeshes, 0.7) << what << ", frame " << frame << ", fade " << fader.Fade();
            if (fader.Fade() == until) return;
        }
        ADD_FAILURE() << what << " never ends";
    };
    follow(behind, 1.0f, "fading");
    follow(before, 0.0f, "coming back");
}

// The blue long-neck, and the shore's blue champion.
INSTANTIATE_TEST_SUITE_P(TheField, AFadeInFront,
                         testing::Values(Cover{"Brachiosaurus", 2.0f}, Cover{"Special_Plesiosaurus", 1.0f}),
                         [](const auto& info) { return std::string(info.param.creature); });

// In a fight, an enemy of its own size that stands between it and the camera: without the silhouette the dinosaur is
// mostly hidden at each of these spots, so they show whether creatures count among what hides it.
TEST_F(TheField, TheDinosaurIsSeenBehindTheEnemyItFights) {
    const Vector3 foe = Spot(1, "Arena") + Vector3(7, 0, 0);
    BootWithAGuard(1, "Baryonyx", foe);
    StepSeconds(1);
    const Vector3 away = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Forward()));
    // Close behind it, where the enemy hides nearly all of the dinosaur; further back what it hides depends on how it
    // turns to fight, which is too loose a footing for a test.
    const Vector3 spot = foe + away * 0.8f;
    Teleport(spot);
    KeepInSight(false);
    const std::optional<Testing::Sight> hidden = Testing::LookAt(Player().GetObject());
    KeepInSight(true);
    ASSERT_TRUE(hidden);
    EXPECT_LT(hidden->amongMeshes, 0.6) << "the enemy must stand in front for this spot to tell anything";
    ExpectInSight("behind_foe", spot);
}

// The guide arrow floats ahead of the dinosaur, towards its target, where the home hatcher's crown of palm leaves or
// the great tree's crown may stand between it and the camera. It is seen whole there, lit and outlined as it is drawn
// alone: a fill in its colours read as a cut-out, a deep blue one as blue leaves, and the crown's outline crossed
// either.
TEST_F(TheField, TheGuideArrowIsSeenWholeBehindCrowns) {
    BootInPeace(1);
    const Vector3 away = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Forward()));
    Transform& target = CreateObject("Target")->GetTransform();
    OnboardingArrow& arrow = *OnboardingManager::Arrow();
    arrow.ChangeTrackFrom(&Player().GetTransform());
    arrow.SetFixedTrackY(3, true);
    arrow.SetActiveFixedLookX(true);
    arrow.SetActiveFixedLookZ(true);
    arrow.ChangeLookTo(&target);
    arrow.Show();
    SeenThrough& keeper = *arrow.GetObject().GetComponent<SeenThrough>();

    // Where the dinosaur stands, with its target far beyond: the arrow floats ahead of it, behind the crown.
    const Vector3 greatTree{19.8f, 0, 0};
    const std::pair<std::string_view, Vector3> spots[] = {
        {"arrow_behind_hatchers_crown", Spot(1, "Hatcher1") - away * 2.0f},
        {"arrow_behind_great_tree", greatTree + away * 3.0f},
    };
    for (const auto& [name, place] : spots) {
        target.SetPosition(place + away * 40.0f);
        Teleport(place);
        StepSeconds(1);
        keeper.SetEnabled(false);
        const std::optional<Testing::Sight> hidden = Testing::LookAt(arrow.GetObject());
        Shot(fmt::format("{}_hidden", name));
        keeper.SetEnabled(true);
        Shot(name);
        const std::optional<Testing::Sight> sight = Testing::LookAt(arrow.GetObject());
        ASSERT_TRUE(hidden && sight) << name;
        EXPECT_LT(hidden->amongMeshes, 0.6) << name << ": something must hide the arrow for this spot to tell anything";
        EXPECT_GE(sight->amongMeshes, 0.95) << name;
        EXPECT_GE(sight->asItselfAmongMeshes, 0.95) << name;
    }
}

// A hit turns the dinosaur red for a blink and then gives it back its own colours. A longer fade through the shades in
// between paints it as a dull brown beast for a quarter of a second at every hit, and in a fight, where hits come one
// after another, a player takes it for another creature that has stepped in front of the dinosaur. The red is a tint
// that keeps the body's shading: a flat red, hit after hit among the sparks of a fight, is a blob and not a dinosaur.
TEST_F(TheField, AHurtDinosaurBlinksRedAndIsItselfAgainAtOnce) {
    const Vector3 foe = Spot(1, "Arena") + Vector3(7, 0, 0);
    BootWithAGuard(1, "Baryonyx", foe);
    Teleport(foe + Vector3(0, 0, 2.5f));
    const int unhurt = Player().HP();
    ASSERT_TRUE(StepUntil([&] { return Player().HP() < unhurt; })) << "the enemy never hit";
    CharacterBase::SetCanDamage(false);  // This one hit, and its flash, alone.

    constexpr int FRAMES = 30;  // Longer than the flash.
    std::vector<Testing::Tone> looks;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const std::optional<Testing::Tone> look = Testing::ToneOf(Player().GetObject());
        ASSERT_TRUE(look);
        looks.push_back(*look);
        Step();
    }
    CharacterBase::SetCanDamage(true);

    const Testing::Tone own = looks.back();
    const auto isItself = [&](Color32 c) {
        return std::abs(c.r - own.average.r) + std::abs(c.g - own.average.g) + std::abs(c.b - own.average.b) <= 40;
    };
    const auto isRed = [](Color32 c) { return c.r - std::max(c.g, c.b) >= 120; };
    const auto rgb = [](Color32 c) { return fmt::format("rgb({}, {}, {})", c.r, c.g, c.b); };
    const Testing::Tone& hit = looks.front();
    EXPECT_TRUE(isRed(hit.average)) << rgb(hit.average) << " does not read as a hit";
    EXPECT_GE(hit.shading, own.shading * 0.5) << "the red hides the body's shading";
    EXPECT_GT(own.average.g, own.average.r) << "the dinosaur should be its own teal again: " << rgb(own.average);
    int muddled = 0;
    for (const Testing::Tone& look : looks) muddled += !isItself(look.average) && !isRed(look.average);
    EXPECT_LE(muddled, 4) << "frames of 1/60 s in which it is neither itself nor a red flash";
}

// Under the great tree's crown, which hides both the dinosaur and the egg on its back: what it carries is seen through
// with it, and no longer once it is put down.
TEST_F(TheField, TheDinosaurIsSeenWithTheEggItCarries) {
    BootInPeace(1);
    Player().CarryEgg(EggGenerator::Onboarding_Generate(&Player().GetTransform()));
    StepSeconds(2);
    // Measured before `ExpectInSight`, which switches the silhouettes off and on again.
    Teleport({23, 0, 4});
    Shot("egg_under_crown");
    const std::optional<Testing::Sight> sight = Testing::LookAt(Player().GetObject());
    ASSERT_TRUE(sight);
    EXPECT_GE(sight->legibleAmongMeshes, 0.7);
    Egg* egg = Player().PullEgg();
    ASSERT_TRUE(egg);
    for (const MeshRenderer* renderer : egg->GetObject().GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_FALSE(renderer->IsSeenThrough());
}

// A full dinosaur in a fight stands among the meat that it cannot take: whatever lies in front of it, it is drawn over
// the meat in its own colours, so that at a glance it is not one more red lump of the heap. The meat that lies
// behind it is still behind it.
TEST_F(TheField, TheDinosaurIsItselfAmongTheMeatItCannotCarry) {
    BootInPeace(2);
    Teleport(Spot(1, "Arena"));
    UserData::SetMeatAbsorbed(UserData::GetCargoCapacity(ECurrencyType::Meat));
    const EDropItemType meat = EDropItemType::Meat;
    for (const EDropItemSize size : {EDropItemSize::Small, EDropItemSize::Midium, EDropItemSize::Large}) {
        DropItemEmitter::EmitItemAsCornShape({meat, 40, {{meat, size, 9}}}, PlayerPosition(), 1, -1);
    }
    StepSeconds(2);
    Shot("among_meat");
    const std::optional<Testing::Sight> sight = Testing::LookAt(Player().GetObject());
    ASSERT_TRUE(sight);
    std::printf("among meat: %.0f %% seen, %.0f %% legible, %.0f %% as itself\n", sight->amongMeshes * 100,
                sight->legibleAmongMeshes * 100, sight->asItselfAmongMeshes * 100);
    EXPECT_GE(sight->legibleAmongMeshes, 0.7);
    EXPECT_GE(sight->asItselfAmongMeshes, 0.95) << "meat in front hides it, or shows it only as a silhouette";
}

TEST_F(TheField, TheDinosaurCannotLeaveTheMap) {
    BootInPeace(15);
    const LayerMask walls = Layers::Mask({"Obstacle"});
    const auto isOnTheMap = [](Vector3 position) { return WayLength(Spot(1, "Start"), position, 3).has_value(); };
    RandomStream dice(1);
    for (int zone = 1; zone <= 8; ++zone) {
        // By joystick: three runs in a row end in corners, and slide along walls on the way.
        Teleport(Spot(zone, "Camp4"));
        float yaw = dice.Range(0.0f, 360.0f);
        for (int run = 0; run < 3; ++run, yaw += dice.Range(-70.0f, 70.0f)) {
            Steer(Math::Euler(0, yaw, 0) * Math::FORWARD, 2);
            ASSERT_TRUE(isOnTheMap(PlayerPosition())) << Text::ToString(PlayerPosition());
            PressAnyOf({"BTN_SkipRv", "BTN_Close"});
        }
        // And far more of its bare steps than there is time to play, those of the slowest frames too.
        Vector3 position = Spot(zone, "Camp2");
        for (int run = 0; run < 400; ++run) {
            const Vector3 heading = Math::Euler(0, dice.Range(0.0f, 360.0f), 0) * Math::FORWARD;
            const float stride = dice.Range(0.1f, 1.5f);
            for (int step = 0; step < 60; ++step) {
                const Vector3 next = StepAlongWalls(position, heading, stride, walls);
                const float length = glm::distance(position, next);
                ASSERT_FALSE(length > 0 && Physics::Raycast(position + Math::UP, next - position, length, walls))
                    << Text::Format("{0} to {1}", position, next);
                position = next;
            }
        }
        EXPECT_TRUE(isOnTheMap(position)) << Text::ToString(position);
    }
}

TEST_F(TheField, APadTakesExactlyItsPriceAcrossARestart) {
    BootInPeace(3);
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, 60 - Balance(ECurrencyType::Meat));
    Teleport({52, 0, -14});
    EXPECT_FALSE(Named<BuildingBase>("CanyonSite").IsUnlocked());
    ASSERT_TRUE(WalkTo(Spot(3, "Hatcher1")));
    StepSeconds(3);
    Shot("pad_half_paid");
    EXPECT_EQ(Balance(ECurrencyType::Meat), 0);

    Reboot();
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, 1000);
    Teleport(Spot(3, "Hatcher1"));
    StepSeconds(4);
    Shot("pad_built");
    EXPECT_EQ(Balance(ECurrencyType::Meat), 960);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::Move_to_Building, 31), 1);

    ASSERT_TRUE(WalkTo(Spot(3, "TalentBuilding"))) << Text::ToString(PlayerPosition());
    EXPECT_TRUE(
        StepUntil([] { return EventCollector::GetEventCountWithParam(EGlobalEventType::Move_to_Building, 32); }));
    Reboot();
    EXPECT_TRUE(Named<BuildingBase>("CanyonSite").IsBuilt());
    EXPECT_TRUE(Named<BuildingBase>("TalentSite").IsBuilt());
}

TEST_F(TheField, ANestHandsOverOneEggWhileAHatcherIsFree) {
    BootInPeace(2);
    const auto nestAt = [](int index) { return dynamic_cast<const Nest*>(Placed<Nest>().at(index - 1)); };
    Teleport(At(*nestAt(2)));
    EXPECT_TRUE(Player().IsCarry());
    EXPECT_EQ(nestAt(2)->GetEgg(), nullptr);
    StepSeconds(1);
    Teleport(At(*nestAt(3)));
    EXPECT_NE(nestAt(3)->GetEgg(), nullptr);

    Teleport(Spot(1, "Hatcher1"));
    StepSeconds(1.5);
    ASSERT_FALSE(Player().IsCarry());
    Teleport(At(*nestAt(3)));
    EXPECT_FALSE(Player().IsCarry()) << "The only hatcher is occupied.";

    Reboot();
    EXPECT_GT(nestAt(2)->CurTime(), 0);
    EXPECT_EQ(nestAt(2)->GetEgg(), nullptr);
}

TEST_F(TheField, AChampionsBoxLandsNearbyAndOpens) {
    BootInPeace(4);
    const Vector3 arena = Spot(1, "Arena");
    TreasureBoxManager::RegenTreasureBox(EConditionType::BossKill, arena, 300);
    const Ref box = TreasureBoxManager::TryGetTreasureBoxObj(EConditionType::BossKill, 300);
    DropItemEmitter::EmitItemPositionOnly(box, arena + Math::UP);
    Teleport(arena + Vector3(-6, 0, -6));
    StepSeconds(3);
    EXPECT_LT(glm::distance(At(*box), arena), 4);
    EXPECT_GT(box->GetTransform().Up().y, 0.99f);

    ASSERT_TRUE(WalkTo(At(*box), 4));
    StepSeconds(0.5);
    Shot("box_opening");
    StepSeconds(1.1);
    Shot("box_open");
    StepSeconds(1.2);
    Shot("box_popup");
    const int gems = Balance(ECurrencyType::Gem);
    finger.Press("BTN_SkipRv");
    EXPECT_GT(Balance(ECurrencyType::Gem), gems);
}

TEST_F(TheField, WhatBurstsFromAHiddenBoxCanBePickedUp) {
    BootInPeace(LAST_ZONE_LEVEL);
    for (const TreasureBoxObject* box : Scene::FindAll<TreasureBoxObject>()) {
        const Vector3 nook = At(*box);
        Teleport(nook);
        ASSERT_TRUE(StepUntil([] { return !Scene::FindAll<DropItem>().empty(); }, 2));
        StepSeconds(6);
        for (DropItem* piece : Scene::FindAll<DropItem>()) {
            EXPECT_TRUE(WayLength(nook, At(*piece), 3)) << Text::Format("{0} threw to {1}", nook, At(*piece));
            piece->ReturnForced();
        }
    }
}

TEST_F(TheField, PropsAnswerTheDinosaurAndLostDropsAreCaught) {
    BootInPeace(1);
    auto* shoreGate = Ref(Scene::Find("Field/Shore/Zone/Barricades/Gate2"))->GetComponent<Collider>();
    EXPECT_EQ(Obstacle::Identify(shoreGate)->RequireLevel(), 4);

    auto& bush = Named<Animator>("Startled");
    Teleport(At(bush));
    EXPECT_TRUE(bush.GetBool("IsEntered"));
    Teleport(Spot(1, "Opening"));
    EXPECT_FALSE(bush.GetBool("IsEntered"));

    DropItemEmitter::EmitItemAsCornShape({EDropItemType::Gem, 3, {{EDropItemType::Gem, EDropItemSize::Small, 3}}},
                                         {700, 0, 700}, 8, -1);
    EXPECT_EQ(Scene::FindAll<DropItem>().size(), 3u);
    EXPECT_TRUE(StepUntil([] { return Scene::FindAll<DropItem>().empty(); }, 5));
}

TEST_F(TheField, LavaBurnsOnceASecondAfterTheFirst) {
    BootInPeace(15);
    int burns = 0;
    CharacterBase::OnDamagedEvent().Add(&Player(), [&](Transform*, const AttackData&) {
        ++burns;
        Player().RestoreHPAll();
    });
    Player().ChangeStat(EStatType::MaxHP, EStatUnit::Value, 1, 1000, false);
    Player().RestoreHPAll();
    Teleport(Spot(8, "Lava1"));
    StepSeconds(3.5);
    EXPECT_EQ(burns, 3);
    Teleport(Spot(8, "Camp1"));
    Teleport(Spot(8, "Lava1"));
    StepSeconds(0.7);
    EXPECT_EQ(burns, 3);
}

TEST_F(TheField, OnlyANewStoneFliesIntoTheMonument) {
    BootInPeace(2);
    auto& monument = Named<AncientStone>("Monument");
    const auto stone = [&](int number) { return monument.GetObject().FindDescendant(fmt::format("Stone{}", number)); };
    const Vector3 socket = stone(2)->GetTransform().Position();
    monument.PlayGatherStone({0}, false);
    monument.PlayGatherStone({0, 1}, true);
    Step(3);
    EXPECT_FALSE(stone(1)->GetComponent<Animator>()->IsEnabled());
    EXPECT_GT(stone(2)->GetTransform().Position().y, socket.y + 5);
    EXPECT_FALSE(stone(3)->IsActiveSelf());
    StepSeconds(2);
    EXPECT_FALSE(stone(2)->GetComponent<Animator>()->IsEnabled());
    EXPECT_LT(glm::distance(stone(2)->GetTransform().Position(), socket), 0.01f);
}

TEST_F(TheField, APlaceThatOpensAScreenLetsADinosaurPassUnderSteeringAndOpensWhenItStops) {
    BootInPeace(2);
    const Vector3 cave = Spot(1, "Cave");
    ASSERT_TRUE(WalkTo(cave, 4));
    const Vector3 outside = PlayerPosition();
    const TriggerReceiver& circle = *Scene::FindFirst<Cave>()->GetObject().GetComponentInChildren<TriggerReceiver>();
    bool wasIn = false;
    // In across the circle, and straight back out, without letting go.
    for (const float side : {1.0f, -1.0f}) {
        for (int frame = 0; frame < 60; ++frame) {
            Steer(side * (cave - outside), 1.0 / 60, false);
            wasIn |= circle.InCount() > 0;
            ASSERT_FALSE(AllyManagementManager::IsVisibleView()) << "a passing dinosaur keeps the joystick";
        }
    }
    ASSERT_TRUE(wasIn);
    EXPECT_GT(glm::length(Math::Flat(PlayerPosition() - cave)), 3) << "and goes where it is steered";

    ASSERT_TRUE(WalkTo(cave));
    EXPECT_TRUE(StepUntil(AllyManagementManager::IsVisibleView, 0.5)) << "one that stops there opens the screen";
}

TEST_F(TheField, APlaceThatOpensAScreenOpensForADinosaurThatKeepsSteeringIntoIt) {
    BootInPeace(2);
    const Vector3 cave = Spot(1, "Cave");
    ASSERT_TRUE(WalkTo(cave, 4));
    // As a player who holds the stick toward the place, and on round whatever stands in it.
    double steered = 0;
    for (; steered < 4 && !AllyManagementManager::IsVisibleView(); steered += 1.0 / 60) {
        Steer(cave - PlayerPosition(), 1.0 / 60, false);
    }
    EXPECT_TRUE(AllyManagementManager::IsVisibleView()) << "after " << steered << " s";
}

TEST_F(TheField, ADinosaurSteeredIntoTheCavesMouthStopsInItsCircle) {
    // A player heads for the dark of the mouth, not for a ring on the ground: the ring must lie where that ends, from
    // the path up from home and from the lanes to the west.
    for (const char* start : {"Hatcher1", "Hatcher2", "Camp4"}) {
        if (Scene::FindFirst<GameManager>()) Restart();
        BootInPeace(2);
        const Vector3 circle = Spot(1, "Cave");
        // The rock is the nearest wall to the ring.
        std::optional<RayHit> rock;
        for (float yaw = 0; yaw < 360; yaw += 5) {
            const auto hit = Physics::Raycast(circle + Math::UP * 0.25f, Math::AngleAxis(yaw, Math::UP) * Math::FORWARD,
                                              10, Layers::Mask({"Obstacle"}));
            if (hit && (!rock || hit->distance < rock->distance)) rock = hit;
        }
        ASSERT_TRUE(rock);
        const Vector3 mouth = rock->point + Math::Normalize(Math::Flat(rock->point - circle)) * 3.0f;
        Teleport(Navigation::SamplePosition(Spot(1, start), 6).value());
        double steered = 0;
        for (; steered < 6 && !AllyManagementManager::IsVisibleView(); steered += 1.0 / 60) {
            Steer(mouth - PlayerPosition(), 1.0 / 60, false);
        }
        EXPECT_TRUE(AllyManagementManager::IsVisibleView())
            << "from " << start << " it stops " << glm::length(Math::Flat(PlayerPosition() - circle))
            << " from the ring's middle";
    }
}

TEST_F(TheField, TheJungleNestIsInSightWhereTheWayInFromEachGateReachesTheAncientStone) {
    // Nothing points at it once the stone is reached, so it must be there to be seen.
    BootInPeace(2);
    EventCollector::AddEventCount(EGlobalEventType::EnterZone, 1, 2);
    const Transform& stone = *Ref(Field().ZoneManager->GetZoneObjTf(EZoneObjectType::AncientStone));
    const Ref pad = Ref(BuildingManager::GetBuildingTF(21))->GetObject().Find("Pad");
    ASSERT_TRUE(StepUntil([&] { return pad->IsActiveInScene(); }, 2)) << "the nest's pad is laid on entering";
    const Ref gates = Resources::LoadTemplate("Map/Zone2");
    int ways = 0;
    for (const char* group : {"Locked", "Barricades"}) {
        for (const Transform* gate : Ref(gates->Find(group))->GetTransform().Children()) {
            const Vector3 inside = gate->Position() + (stone.Position() - gate->Position()) * 0.1f;
            Teleport(Navigation::SamplePosition(inside, 6).value());
            StepSeconds(1);  // The stone's popup, left open at the last arrival, closes.
            ASSERT_TRUE(WalkTo(stone.Position(), Testing::ArrivalReach(stone))) << "from " << gate->GetObject().Name();
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(pad->GetTransform().Position());
            EXPECT_TRUE((Rect{0.1f, 0.15f, 0.8f, 0.7f}.Contains(seen)) && seen.z > 0)
                << "from " << gate->GetObject().Name() << " the pad is at " << Text::ToString(seen);
            ++ways;
        }
    }
    EXPECT_GE(ways, 3) << "the ways in from the meadow";
    Shot("jungle_nest_from_the_stone");
}

TEST_F(TheField, ADinosaurSteeredIntoTheJungleThicketGoesRoundIt) {
    BootInPeace(2);
    // West of the thicket with the great tree and the pillar, south of the ancient stone's square, where the face of
    // its outline runs up the screen within a few degrees.
    const Vector3 beside{-38.5f, 0, 78.8f};
    const Vector3 screenRight = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Right()));
    for (const float yaw : {0.0f, 8.0f, -8.0f, 15.0f, -15.0f}) {
        Teleport(beside);
        Steer(Math::AngleAxis(-yaw, Math::UP) * screenRight, 1.5);
        EXPECT_GT(glm::length(Math::Flat(PlayerPosition() - beside)), 6) << "steered " << yaw << " degrees up";
    }
}

TEST_F(TheField, TheCaveShowsTheTeam) {
    BootInPeace(2);
    for (int ally : {101, 401, 501, 302, 203}) {
        for (auto type : {ECurrencyType::Meat, ECurrencyType::Amber, ECurrencyType::Gem}) {
            CurrencyManager::AddCurrencyAmount(type, 500);
        }
        ASSERT_TRUE(AllyManagementManager::TryUnlockSlot(AllyManagementManager::GetNearLockedSlot()));
        ASSERT_TRUE(AllyManagementManager::TryCollectAlly(ally));
        ASSERT_TRUE(AllyManagementManager::TryAutoEquipAlly(AllyManagementManager::GetAlly(ally)));
    }
    // The cave opens once the dinosaur stops in its circle, having walked round whatever the team puts in the way.
    ASSERT_TRUE(WalkTo(Spot(1, "Cave"), 1));
    ASSERT_TRUE(StepUntil(AllyManagementManager::IsVisibleView, 0.5));
    StepSeconds(1);
    Shot("cave");
    const auto modelCount = [] { return Scene::Find("Cave/Diorama")->GetComponentsInChildren<Animator>().size(); };
    EXPECT_EQ(modelCount(), 5u);
    AllyManagementManager::TryUnequipAlly(AllyManagementManager::GetAlly(401));
    Step();
    EXPECT_EQ(modelCount(), 4u);
}

TEST_F(TheField, NoViewIsOverTheDrawingBudget) {
    // The camera draws back as the dinosaur grows, so the last level sees the most; an arena adds to that.
    Boot(15);
    for (const int ally : {203, 303, 402, 501, 502}) AllyUnitManager::AddUnit(ally);
    for (int zone = 1; zone <= 8; ++zone) {
        EventCollector::AddEventCount(EGlobalEventType::EnterZone, 1, zone);
        for (const char* spot : {"QuestGiver", "Camp1", "Camp2", "Camp3", "Camp4", "Camp5", "Camp6", "Arena"}) {
            CharacterBase::SetCanDamage(false);
            Teleport(Spot(zone, spot) + Vector3(-4, 0, -4));
            StepSeconds(3);
            Testing::Screenshot(fmt::format("zone{}_{}", zone, spot));
            const RenderStats stats = Global<RenderWorld>().Stats();
            EXPECT_LE(stats.triangles, 30'000) << zone << " " << spot;
            EXPECT_LE(stats.batches, 150) << zone << " " << spot;
        }
    }
}

// A grown dinosaur fights three big enemies, and its blows land beside it, often over it: through a second and a half
// of hits, hurt flashes and fading enemies it stays in sight, with the sparks of the hits counted among what hides it.
TEST_F(TheField, TheDinosaurIsSeenThroughTheSparksOfAFight) {
    const Vector3 foe = Spot(1, "Arena") + Vector3(7, 0, 0);
    BootInPeace(10, fmt::format(R"(
            components: {{PathHelper: {{_paths: [{{_pathID: 1, _points: [Guard]}}]}}}}
            children:
              - {{name: Guard, position: [{0}, 0, {1}]}}
              - {{from: Enemies/Baryonyx, position: [{0}, 0, {1}], components: {{EnemyCharacter: {{_pathID: 1}}}}}}
              - {{from: Enemies/T_Rex, position: [{2}, 0, {1}], components: {{EnemyCharacter: {{_pathID: 1}}}}}}
              - {{from: Enemies/Triceratops, position: [{0}, 0, {3}], components: {{EnemyCharacter: {{_pathID: 1}}}}}})",
                                foe.x, foe.z, foe.x + 3, foe.z - 3));
    Teleport(foe + Vector3(0, 0, 2.5f));
    const int unhurt = Player().HP();
    ASSERT_TRUE(StepUntil([&] { return Player().HP() < unhurt; })) << "the enemies never hit";
    double least = 1;
    for (int look = 0; look < 30; ++look) {
        const std::optional<Testing::Sight> sight = Testing::LookAt(Player().GetObject());
        ASSERT_TRUE(sight);
        least = std::min(least, sight->amongAll);
        Step(3);
    }
    EXPECT_LT(Player().HP(), unhurt) << "a fight must go on for this to tell anything";
    EXPECT_GE(least, 0.95);
}

}  // namespace
