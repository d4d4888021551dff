/*
 * Chooses the next place to walk to by letting errands outbid each other. The methods for
 * hatchers, eggs, loot, givers, sites and shops look for their kinds of target and hand them to
 * Offer, which keeps the errand whose worth exceeds its walk by the most. Choose resets that
 * contest, sets the surplus to beat, and falls back on the hunter's prey if nothing wins. The last
 * target, the shunned ones and the times of past eggs and visits carry over between calls and
 * shape the next choice.
 */
#include "support/player/errands.h"

#include "characters/enemies/enemy_character.h"
#include "characters/items/item.h"
#include "characters/player/playable_character.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "progression/allies/ally_inst.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "rewards/hatchers/egg_hatcher_manager.h"
#include "rewards/quests/npc.h"
#include "rewards/quests/quest_inst.h"
#include "session/game_manager.h"
#include "session/progress/user_data.h"
#include "support/player/open_quests.h"
#include "support/steering.h"
#include "world/buildings/building_base.h"
#include "world/buildings/building_talent.h"
#include "world/buildings/purchase_place.h"
#include "world/nests/nest.h"
#include "world/treasure/treasure_box_object.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_view.h"
#include "world/zones/zone_manager.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

namespace {

/// Worth a walk across the whole island.
constexpr float ANY_WALK = 500;
/// Added to the errand under way, so that two of like worth do not take turns.
constexpr float LOYALTY = 15;
/// What an errand must have to spare to come before the prey of the main line.
constexpr float MAIN_HUNT_WORTH = 30;
constexpr float LOOT_RADIUS = 14;
/// About as far as the screen shows.
constexpr float SIGHT = 30;
constexpr double SHUN_SECONDS = 40;
constexpr double SECONDS_BETWEEN_EGGS = 100;
/// The errands that even a newcomer knows the way for: the arrow's, and those at home.
constexpr std::string_view REMEMBERED[] = {"follow the arrow",  "heal",           "deliver the egg", "bank", "hatch",
                                           "finish the lesson", "tend the allies"};

bool IsShown(const SceneObject* object) {
    return object && object->IsActiveInScene();
}

bool IsHuntingForMainQuest() {
    return std::ranges::any_of(OpenQuests(), [](const QuestInst* quest) {
        return !quest->HasOwnerNpc() && quest->CompletionType() == EGlobalEventType::Kill_SpecificEnemy;
    });
}

}  // namespace

std::optional<Errand> Errands::Choose() {
    _best.reset();
    // The opening surplus must be beaten: during a main hunt an errand worth 90 wins only from
    // less than 60 away, otherwise from less than 90.
    _bestSurplus = IsHuntingForMainQuest() ? MAIN_HUNT_WORTH : 0;
    std::erase_if(_shunnedUntil, [](const auto& entry) { return entry.second < Time::Unscaled(); });

    // A fight is not left for an errand, except when badly hurt, so that healing can be offered.
    if (!_hunter.IsInFight() || _hunter.IsBadlyHurt()) {
        const Budget budget(_world);
        if (const Ref<OnboardingArrow> arrow = OnboardingManager::Arrow(); arrow->IsShown()) {
            const Transform* target = arrow->LookTarget().Get();
            Offer({"follow the arrow", target, ArrivalReach(*target), 1.5f * ANY_WALK});
        }
        OfferHatchers();
        OfferEggs();
        OfferLoot();
        OfferGivers();
        OfferSites(budget);
        OfferShops(budget);
    }
    if (!_best) {
        // ChoosePrey also changes which prey the hunter holds, so it is asked only when no errand
        // has won. Prey does not pass through Offer, and shunning has no effect on it.
        if (const EnemyCharacter* prey = _hunter.ChoosePrey()) _best = Errand{"hunt", prey, _hunter.Reach(*prey)};
    }
    _lastTarget = _best ? _best->target : nullptr;
    return _best;
}

// The target is shunned and not the purpose: a hatcher given up while banking is not offered for
// healing either until the 40 seconds are over.
void Errands::Shun(const Errand& errand) {
    _shunnedUntil.emplace_back(errand.target, Time::Unscaled() + SHUN_SECONDS);
}

void Errands::OfferHatchers() {
    const float load = static_cast<float>(UserData::MeatAbsorbed()) /
                       static_cast<float>(UserData::GetCargoCapacity(ECurrencyType::Meat));
    for (const BuildingBase* site : _world.sites) {
        const auto* hatcher = site->GetObject().GetComponentInChildren<EggHatcher>();
        if (!hatcher) continue;
        if (_hunter.IsBadlyHurt()) Offer({"heal", hatcher, 1.5f, 4 * ANY_WALK});
        if (_world.dinosaur->IsCarry() && !hatcher->HasEgg()) Offer({"deliver the egg", hatcher, 1.5f, ANY_WALK});
        if (hatcher->IsReadyHatch() || hatcher->IsOpeningEgg()) Offer({"hatch", hatcher, 1.5f, 90});
        // A full cargo is worth 250. At 0.6 it is worth 18, a short detour that during a main hunt
        // can win only with the loyalty bonus; a newcomer waits until it is full.
        if (load >= 1 || (load > 0.5f && _knowsTheMap)) {
            Offer({"bank", hatcher, 1.5f, load >= 1 ? ANY_WALK / 2 : MAIN_HUNT_WORTH * load});
        }
    }
}

void Errands::OfferEggs() {
    // With many hatchers there is always another egg nearby, and a player who took each would never hunt.
    if (_world.dinosaur->IsCarry()) _nextEggTime = Time::Unscaled() + SECONDS_BETWEEN_EGGS;
    // The wait is set anew at each call that finds an egg carried, so the 100 seconds run from the
    // last of these. It starts at 0 and does not hold up the first egg.
    if (Time::Unscaled() < _nextEggTime || !OnboardingManager::IsPassCurrType(EOnboardingType::Ally_LevelUp)) return;
    if (_world.game->Field().EggHatcherManager->CheckIsHatchingAll()) return;
    const float worth = IsAskedFor(EGlobalEventType::OpenFieldEgg, 0) ? 70 : 55;
    for (const Nest* nest : _world.nests) {
        if (nest->GetEgg()) Offer({"fetch an egg", nest, 2, worth});
    }
}

void Errands::OfferLoot() {
    for (const Collider* collider :
         Physics::OverlapSphere(_world.Position(), LOOT_RADIUS, Layers::Mask({"AbsorbItem"}))) {
        const Item* item = Item::Identify(collider);
        if (!dynamic_cast<const DropItem*>(item) || !item->CanAbsorb()) continue;
        if (UserData::CheckAbsorbable(ECurrencyType::Meat)) Offer({"pick up", item, 3, 2 * ANY_WALK});
    }
    const float worth = IsAskedFor(EGlobalEventType::OpenBox, 3) ? 5 * SIGHT : 1.5f * SIGHT;
    for (const SceneObject* root : Scene::Roots()) {
        if (const auto* box = root->GetComponent<TreasureBoxObject>()) Offer({"open a box", box, 1.5f, worth});
    }
}

void Errands::OfferGivers() {
    for (const NPC* giver : _world.givers) {
        if (IsShown(giver->GetObject().Find("Exclamation"))) Offer({"take a quest", giver, 1.5f, 130});
    }
}

void Errands::OfferSites(const Budget& budget) {
    for (const PurchasePlace* pad : _world.pads) {
        if (!IsShown(&pad->GetObject())) continue;
        const int id = pad->GetObject().GetComponentInParent<BuildingBase>()->Id();
        // A paid pad waits until all that remains of its price is set aside, so the player does
        // not walk to one it could only fill in part.
        if (pad->CostType() == EBuildingCostType::Free || budget.Covers(EWare::Building, id)) {
            Offer({"build", pad, 1, ANY_WALK * 0.6f});
        }
    }
    for (const BuildingBase* site : _world.sites) {
        // A site that has not yet shown its pad does so when its zone is first entered.
        if ((site->IsBuilt() || !site->IsUnlocked()) && IsAskedFor(EGlobalEventType::Move_to_Building, site->Id())) {
            Offer({"visit", site, 1, ANY_WALK * 0.6f});
        }
        if (site->IsBuilt() && dynamic_cast<const Building_Talent*>(site)) {
            OfferShop("buy talents", site, 1, 2 * budget.Count(EWare::Talent));
        }
    }
}

void Errands::OfferShops(const Budget& budget) {
    const ZoneManager& zones = *_world.game->Field().ZoneManager;
    // Members of the best team that are not equipped count towards the visit, so a new ally draws
    // the player to the cave even with nothing to buy.
    const auto newcomers = std::ranges::count(Budget::BestTeam(), false, &IAllyInst::IsEquipped);
    const Transform* cave = zones.GetZoneObjTf(EZoneObjectType::Cave);
    // No arrow leads back to a lesson in the cave that a quit has cut short.
    if (OnboardingManager::IsPassCurrType(EOnboardingType::Ally_Start) &&
        !OnboardingManager::IsPassCurrType(EOnboardingType::Ally_LevelUp)) {
        Offer({"finish the lesson", cave, 1, ANY_WALK});
    }
    OfferShop("tend the allies", cave, 1,
              budget.Count(EWare::AllyLevel) + 3 * (budget.Count(EWare::AllySlot) + static_cast<int>(newcomers)));
    OfferShop("evolve", zones.GetZoneObjTf(EZoneObjectType::Upgrader), 3.5f,
              budget.Count(EWare::SpecialAbility) + 6 * budget.Count(EWare::Tier));
}

void Errands::OfferShop(std::string_view purpose, const Component* door, float reach, int purchases) {
    constexpr float WORTH_PER_PURCHASE_AND_MINUTE = 4;
    constexpr double SHOP_PATIENCE = 0.5;
    double& lastVisit = _lastVisits[purpose];
    // Noted before the early return, so that passing the door counts as a visit even with nothing
    // to buy.
    if (_world.DistanceTo(door->GetTransform().Position()) < reach + 2) lastVisit = Time::Unscaled();
    if (purchases == 0) return;
    const auto minutes = static_cast<float>(Time::Unscaled() - lastVisit) / 60;
    // Five minutes after a visit, 3 purchases are worth 20 + 4 * 5 * 3 = 80; right after it, only
    // 20.
    Offer({purpose, door, reach, 20 + WORTH_PER_PURCHASE_AND_MINUTE * minutes * static_cast<float>(purchases),
           SHOP_PATIENCE});
}

void Errands::Offer(const Errand& errand) {
    if (std::ranges::any_of(_shunnedUntil, [&](const auto& entry) { return entry.first == errand.target; })) return;
    const Vector3 place = errand.target->GetTransform().Position();
    if (!_knowsTheMap && !Surroundings::IsOnScreen(place) &&
        std::ranges::find(REMEMBERED, errand.purpose) == std::end(REMEMBERED))
        return;
    const float worth = errand.worth + (errand.target == _lastTarget ? LOYALTY : 0);
    // The walk is no shorter than the straight line, so this cheap test spares the path search for
    // errands that cannot win. Equal surpluses keep the earlier offer.
    if (worth - _world.DistanceTo(place) <= _bestSurplus) return;
    const std::optional<float> walk = Steering::WalkingDistance(_world.Position(), place);
    if (!walk || worth - *walk <= _bestSurplus) return;
    // An egg worth 55 at a walk of 25 leaves 30 and beats a box worth 45 at a walk of 20, which
    // leaves 25.
    _bestSurplus = worth - *walk;
    _best = errand;
}

}  // namespace Testing
