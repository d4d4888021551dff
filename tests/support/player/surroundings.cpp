/*
 * Gathers the objects that the scripted player consults, once, when it is constructed, and then
 * answers questions of place. The positions are read anew at each call, while the lists stay as
 * they were filled, so an object that joins the scene later is not in them.
 */
#include "support/player/surroundings.h"

#include "characters/enemies/enemy_character.h"
#include "characters/player/playable_character.h"
#include "engine/render/camera.h"
#include "rewards/quests/npc.h"
#include "rewards/quests/views/quest_panel_view.h"
#include "session/game_manager.h"
#include "world/buildings/building_base.h"
#include "world/buildings/purchase_place.h"
#include "world/field/lava_ground.h"
#include "world/nests/nest.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

namespace {

template <class T>
Surroundings::List<T> All() {
    const std::vector<T*> found = Scene::FindAll<T>(true);
    return {found.begin(), found.end()};
}

}  // namespace

// Members are initialised in the order of their declaration, so `game` must stay declared before
// `dinosaur`, which is reached through it.
Surroundings::Surroundings()
    : game(Scene::FindFirst<GameManager>()),
      dinosaur(game->Field().Player.Get()),
      questPanel(Scene::FindFirst<QuestPanelView>(true)),
      enemies(All<EnemyCharacter>()),
      sites(All<BuildingBase>()),
      pads(All<PurchasePlace>()),
      nests(All<Nest>()),
      givers(All<NPC>()),
      lava(All<LavaGround>()) {}

Vector3 Surroundings::Position() const {
    return dinosaur->GetTransform().Position();
}

float Surroundings::DistanceTo(Vector3 point) const {
    return glm::length(Math::Flat(point - Position()));
}

bool Surroundings::IsOnScreen(Vector3 point) {
    const Vector3 viewport = Camera::Main()->WorldToViewportPoint(point);
    // The depth counts too, since a point behind the camera can still project to x and y between 0
    // and 1.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace Testing
