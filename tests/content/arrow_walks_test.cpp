#include <fmt/format.h>
#include <algorithm>

#include "characters/player/playable_character.h"
#include "engine/core/json.h"
#include "engine/navigation/nav_world.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "rewards/quests/npc.h"
#include "support/game_fixture.h"
#include "support/steering.h"
#include "world/buildings/building_manager.h"
#include "world/nests/nest_manager.h"
#include "world/zones/zone_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;

constexpr int ZONE_COUNT = 8;
/// The longest that a player who holds the stick towards the arrow should walk before getting there.
constexpr float LONGEST_WALK = 45;

enum class ETarget { HomeHatcher, FirstGiver, FirstNest, Cave, AncientStone, Upgrader };

/// A step of the tutorial that shows the arrow, and the level at which it begins.
struct GuidedStep {
    const char* name;
    int level;
    ETarget target;
};

/// Each at the level at which a player meets it.
constexpr GuidedStep GUIDED_STEPS[] = {
    {"find the nest", 1, ETarget::HomeHatcher},
    {"find the friendly raptor", 1, ETarget::FirstGiver},
    {"return to the nest", 1, ETarget::HomeHatcher},
    {"look for the egg", 1, ETarget::FirstNest},
    {"bring the egg", 1, ETarget::HomeHatcher},
    {"enter the cave", 1, ETarget::Cave},
    {"gather the ancient stone", 2, ETarget::AncientStone},
    {"find the evolution chamber", 6, ETarget::Upgrader},
};

/// The spots on which a guided step may find the player: camps, nests, pads and givers.
constexpr std::string_view STARTING_SPOTS[] = {"Camp", "Nest", "Hatcher", "TalentBuilding", "QuestGiver"};

/// Read from the table itself, which is not loaded until the game boots.
int UnlockLevel(int zone) {
    const Json table = Json::Parse(Resources::LoadText("text/statics/ZoneData_1").value());
    for (std::size_t row = 1; row < table.Size(); ++row) {
        if (table[row]["id"].AsInt() == zone) return table[row]["unlock_level"].AsInt();
    }
    throw std::logic_error(fmt::format("No zone {} in the table", zone));
}

/// A named place on the map.
struct Place {
    std::string name;
    Vector3 position;
};

std::vector<Place> SpotsOf(int zone) {
    std::vector<Place> spots;
    const Ref root = Resources::LoadTemplate(fmt::format("Map/Spots{}", zone));
    for (const Transform* spot : root->GetTransform().Children()) {
        if (spot->Children().empty()) spots.push_back({spot->GetObject().Name(), spot->Position()});
        // A route's points.
        for (const Transform* point : spot->Children()) {
            spots.push_back({spot->GetObject().Name() + "/" + point->GetObject().Name(), point->Position()});
        }
    }
    return spots;
}

/// Where a guided step may begin in a zone: camps, nests, pads, givers and the gates into it.
std::vector<Place> StartsIn(int zone) {
    std::vector<Place> starts;
    for (const Place& spot : SpotsOf(zone)) {
        if (std::ranges::any_of(STARTING_SPOTS, [&](std::string_view kind) { return spot.name.starts_with(kind); })) {
            starts.push_back(spot);
        }
    }
    const Ref gates = Resources::LoadTemplate(fmt::format("Map/Zone{}", zone));
    for (const char* group : {"Locked", "Barricades"}) {
        if (const SceneObject* bars = gates->Find(group)) {
            for (const Transform* gate : bars->GetTransform().Children()) {
                starts.push_back({gate->GetObject().Name(), gate->Position()});
            }
        }
    }
    return starts;
}

/// The yaw of the camera, which turns the stick's "up" into up the screen.
constexpr float CAMERA_YAW = 45;

/// A player who holds the stick towards the arrow, frame after frame: the dinosaur's own steering turns it at its
/// rate, halts it at an obstacle underfoot such as a locked gate, and slides it along walls.
class ArrowFollower {
public:
    struct Walk {
        bool isThere = false;
        float seconds = 0;
        Vector3 end{0.0f};
    };

    explicit ArrowFollower(PlayableCharacter& dinosaur) : _dinosaur(dinosaur) {}

    Walk Follow(Vector3 from, Vector3 target, float reach) const {
        Transform& body = _dinosaur.GetTransform();
        body.SetPosition(from);
        body.SetRotation(Math::LookRotation(Math::Normalize(Math::Flat(target - from))));
        Walk walk;
        // Each push moves the dinosaur by one frame's worth, as the stick does once a frame.
        for (; walk.seconds < LONGEST_WALK; walk.seconds += Time::Delta()) {
            const Vector3 toTarget = Math::Flat(target - body.Position());
            if (glm::length(toTarget) <= reach) {
                walk.isThere = true;
                break;
            }
            const float yaw = Math::SignedAngle(Math::FORWARD, Math::Normalize(toTarget), Math::UP);
            _dinosaur.UpdateMoveFactor((yaw - CAMERA_YAW) * Math::DEG_TO_RAD, 1);
        }
        _dinosaur.FinishMoveFactor();
        walk.end = body.Position();
        return walk;
    }

private:
    PlayableCharacter& _dinosaur;
};

/// What stands in the way from a place towards a target.
std::string Blocker(Vector3 from, Vector3 target) {
    const auto hit =
        Physics::Raycast(from + Math::UP * 0.25f, Math::Flat(target - from), 2, Layers::Mask({"Obstacle"}));
    return hit ? hit->collider->GetObject().Path() : "nothing";
}

class ArrowWalks : public GameFixture, public testing::WithParamInterface<int> {
protected:
    Transform& TargetOf(ETarget target) const {
        Transform* found = nullptr;
        switch (target) {
            case ETarget::HomeHatcher: found = BuildingManager::GetBuildingTF(1); break;
            case ETarget::FirstGiver: found = &Ref(NPC::TryGetNPC(10))->GetTransform(); break;
            case ETarget::FirstNest: found = Field().NestManager->Onboarding_GetFirstNestTransform(); break;
            case ETarget::Cave: found = Field().ZoneManager->GetZoneObjTf(EZoneObjectType::Cave); break;
            case ETarget::AncientStone: found = Field().ZoneManager->GetZoneObjTf(EZoneObjectType::AncientStone); break;
            case ETarget::Upgrader: found = Field().ZoneManager->GetZoneObjTf(EZoneObjectType::Upgrader); break;
        }
        return *Ref(found);
    }

    /// On the mesh, within the distance that a walker keeps from walls.
    static Vector3 OnFoot(Vector3 point) { return Navigation::SamplePosition(point, 6).value_or(point); }

    void BootAt(int level) {
        if (Scene::FindFirst<GameManager>()) Restart();
        Boot(level);
    }
};

TEST_P(ArrowWalks, EveryPartOfTheZoneCanBeReachedFromTheStart) {
    const int zone = GetParam();
    BootAt(UnlockLevel(zone));
    const Vector3 start = OnFoot(Spot(1, "Start"));
    for (const Place& spot : SpotsOf(zone)) {
        EXPECT_TRUE(Steering::WalkingDistance(start, spot.position)) << spot.name << " is walled off";
    }

    // A part of the mesh belongs to the zone of the spot nearest to it.
    std::vector<std::pair<int, Place>> spots;
    for (int id = 1; id <= ZONE_COUNT; ++id) {
        for (Place& spot : SpotsOf(id)) spots.emplace_back(id, std::move(spot));
    }
    for (const NavIsland& island : Global<NavWorld>().CurrentMesh().Islands()) {
        const auto nearest = std::ranges::min_element(spots, {}, [&](const auto& spot) {
            return glm::distance(Math::Flat(spot.second.position), Math::Flat(island.centre));
        });
        if (nearest->first != zone || Steering::WalkingDistance(start, island.centre)) continue;
        ADD_FAILURE() << fmt::format("{:.0f} square units at ({:.1f}, {:.1f}), by {}, cannot be reached", island.area,
                                     island.centre.x, island.centre.z, nearest->second.name);
    }
}

TEST_P(ArrowWalks, HoldingTheStickTowardsTheArrowLeadsToItsTarget) {
    const int zone = GetParam();
    const bool isGuidedThere =
        std::ranges::any_of(GUIDED_STEPS, [&](const GuidedStep& step) { return UnlockLevel(zone) <= step.level; });
    if (!isGuidedThere) GTEST_SKIP() << "every step that shows the arrow is over before zone " << zone << " opens";
    const std::vector<Place> starts = StartsIn(zone);
    ASSERT_FALSE(starts.empty());
    float longest = 0;
    int walks = 0;
    std::string longestWalk = "none";
    int lastLevel = 0;
    for (const GuidedStep& step : GUIDED_STEPS) {
        if (UnlockLevel(zone) > step.level) continue;
        if (step.level != lastLevel) BootAt(lastLevel = step.level);
        // Each step of the walk is one frame of game time.
        ASSERT_NEAR(Time::Delta(), 1.0f / 60, 1e-4f);
        const ArrowFollower follower(Player());
        const Transform& target = TargetOf(step.target);
        const float reach = ArrivalReach(target);
        for (const Place& start : starts) {
            const ArrowFollower::Walk walk = follower.Follow(OnFoot(start.position), target.Position(), reach);
            ++walks;
            EXPECT_TRUE(walk.isThere) << fmt::format(
                "At level {}, from {} at ({:.0f}, {:.0f}) to {} stops at ({:.1f}, {:.1f}), {:.0f} units short, against "
                "{}",
                step.level, start.name, start.position.x, start.position.z, step.name, walk.end.x, walk.end.z,
                glm::length(Math::Flat(target.Position() - walk.end)) - reach, Blocker(walk.end, target.Position()));
            if (walk.isThere && walk.seconds > longest) {
                longest = walk.seconds;
                longestWalk = fmt::format("from {} to {} at level {}", start.name, step.name, step.level);
            }
        }
    }
    fmt::print("Zone {}: of {} walks behind the arrow the longest takes {:.1f} s, {}\n", zone, walks, longest,
               longestWalk);
}

INSTANTIATE_TEST_SUITE_P(Zones, ArrowWalks, testing::Range(1, ZONE_COUNT + 1),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Zone{}", info.param); });

}  // namespace
}  // namespace Testing
