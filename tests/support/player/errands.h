#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "support/player/budget.h"
#include "support/player/hunter.h"
#include "support/player/surroundings.h"

namespace Testing {

/// Somewhere to go.
struct Errand {
    std::string_view purpose;
    Engine::Ref<const Engine::Component> target;
    /// How near is near enough.
    float reach = 1;
    /// The longest walk that it is worth.
    float worth = 0;
    /// Seconds to wait there for something to happen.
    double patience = 8;
};

/// Decides where the scripted player goes next. Each errand is worth a walk of some length, and the one that leaves
/// the most of that over wins; with none, the player hunts.
class Errands {
public:
    Errands(const Surroundings& world, Hunter& hunter, bool knowsTheMap)
        : _world(world), _hunter(hunter), _knowsTheMap(knowsTheMap) {}

    std::optional<Errand> Choose();
    /// Leaves a place at which nothing happened alone for a while.
    void Shun(const Errand& errand);

private:
    void OfferHatchers();
    void OfferEggs();
    void OfferLoot();
    void OfferGivers();
    void OfferSites(const Budget& budget);
    void OfferShops(const Budget& budget);
    /// A shop is worth more the more there is to buy, and the longer since the last visit.
    void OfferShop(std::string_view purpose, const Engine::Component* door, float reach, int purchases);
    void Offer(const Errand& errand);

    const Surroundings& _world;
    Hunter& _hunter;
    bool _knowsTheMap;
    std::optional<Errand> _best;
    float _bestSurplus = 0;
    Engine::Ref<const Engine::Component> _lastTarget;
    double _nextEggTime = 0;
    std::map<std::string_view, double> _lastVisits;
    std::vector<std::pair<Engine::Ref<const Engine::Component>, double>> _shunnedUntil;
};

}  // namespace Testing
