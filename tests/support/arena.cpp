/*
 * Builds a small playable scene by hand: the tables, the ground, the pools and the user data come
 * first, and then the player and the allies that depend on them. The constructor also connects the
 * player's move and target events to the ally manager, so that allies follow what the player does.
 * The other methods add units to this scene or act on its player. Nothing here steps a frame, so a
 * test does that itself for whatever takes time.
 */
#include "support/arena.h"

#include "characters/allies/ally_unit.h"
#include "characters/enemies/enemy_character.h"
#include "characters/items/item.h"
#include "characters/skills/buff_management_data_model.h"
#include "characters/stats/stat_helpers.h"
#include "data/statics/data_base.h"
#include "data/statics/helper.h"
#include "data/statics/parser.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "session/counters/event_collector.h"
#include "session/pools/effect_pool.h"
#include "session/pools/ingame_object_pool.h"
#include "session/progress/user_data.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

namespace {

constexpr float HALF_PLAIN = 80.0f;
constexpr float CAMERA_YAW = 45.0f;

void LayPlain() {
    SceneObject& ground = *CreateObject("Ground");
    ground.SetLayer(Layers::Find("Ground"));
    // The object stays inactive until its polygon and box are filled in, so that whatever runs on
    // activation sees the finished ground.
    ground.SetActive(false);
    *ground.AddComponent<NavGround>()->FindField<std::vector<GroundPolygon>>("_polygons") = {
        {{-HALF_PLAIN, -HALF_PLAIN}, {HALF_PLAIN, -HALF_PLAIN}, {HALF_PLAIN, HALF_PLAIN}, {-HALF_PLAIN, HALF_PLAIN}}};
    auto* floor = ground.AddComponent<BoxCollider>();
    floor->SetSize({2 * HALF_PLAIN, 4, 2 * HALF_PLAIN});
    // The box is 4 high and centred at -2, so its top lies at y = 0, level with the origin where
    // the player stands.
    floor->SetCenter({0, -2, 0});
    ground.SetActive(true);
}

}  // namespace

Arena::Arena(int level) {
    Quillane::Helper::Init(std::make_unique<Quillane::Parser>());
    Quillane::Helper::LoadFromResources();
    Quillane::DataBase::SetInitialized();
    LayPlain();
    EffectPool::Init();
    IngameObjectPool::Init();
    RewardBuffManager::Init();
    EventCollector::Init();
    UserData::Init();
    UserData::SetLevel(level);
    AllyManagementManager::CreateDataInstances();

    _player = Instantiate(*Ref(Resources::LoadTemplate<PlayableCharacter>("GameManager/PlayableCharacter")));
    PlayableCharacter* player = _player;
    player->Init();
    // Buffs reach the player through these two bound functions, which is why the player is created
    // and initialised first.
    BuffManagementDataModel::Init(std::bind_front(&CharacterBase::ChangeStat, player),
                                  std::bind_front(&CharacterBase::RemoveStat, player));
    _allies.Init(player->Formations(), player, {player, &PlayableCharacter::GetFinalStat});
    // The events are given the address of _allies, so the arena has to stay in one place while the
    // player can raise them.
    player->OnMoveChangedEvent.Add(&_allies, &AllyUnitManager::UpdateDestination);
    player->OnTargetEnabledEvent.Add(&_allies, &AllyUnitManager::UpdateTarget);
    player->OnTargetDisabledEvent.Add(&_allies, &AllyUnitManager::StopUpdateTarget);
}

AllyUnit& Arena::AddAlly(int id) {
    _allies.OnAddUnit(id);
    // The ally listed last is taken to be the new one, so the id must be one that really adds a
    // unit.
    return *Scene::FindAll<AllyUnit>().back();
}

EnemyCharacter& Arena::AddEnemy(EEnemyType type, Vector3 position) {
    const Ref original(Resources::LoadTemplate<EnemyCharacter>("Enemies/" + EnumName(type)));
    EnemyCharacter& enemy = *Instantiate(*original, position, Math::IDENTITY);
    enemy.Init();
    return enemy;
}

EnemyCharacter& Arena::AddDummy(EEnemyType type, Vector3 position) {
    EnemyCharacter& enemy = AddEnemy(type, position);
    // The enemy is disabled only after AddEnemy has initialised it, so its stats are set up as for
    // any other enemy.
    enemy.SetEnabled(false);
    enemy.EnableCull();
    return enemy;
}

std::vector<DropItem*> Arena::Drops() {
    return Scene::FindAll<DropItem>();
}

void Arena::Boost(EStatType type, float value, EStatUnit unit) const {
    // The hash is the same in each call, which is how a new boost of a stat takes the place of the
    // last one.
    _player->ChangeStat(type, unit, StatHashHelper::GetHash(EBuffCategory::Talent, 1), value, false);
}

void Arena::Push(float yaw, float deflection) const {
    // The stick's angle is relative to the camera, so the camera's yaw is taken off: a world yaw
    // of 45 gives an angle of 0, and 90 gives 45 degrees, about 0.785 radians.
    _player->UpdateMoveFactor((yaw - CAMERA_YAW) * Math::DEG_TO_RAD, deflection);
}

}  // namespace Testing
