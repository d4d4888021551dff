#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/kinds/currency_type.h"
#include "support/player/surroundings.h"

namespace Tarnwick {
class IAllyInst;
}

namespace Testing {

/// What there is to buy.
enum class EWare { Ability, SpecialAbility, Tier, Talent, AllySlot, AllyLevel, Building };

/// One thing that the player would like to buy next.
struct Wish {
    EWare ware;
    /// The ability's type, the slot's order, or the id of the talent, the ally or the building.
    int id = 0;
    std::map<Tarnwick::ECurrencyType, int> price;
    /// How many times the price of a plain wish it may cost and still come first.
    float keenness = 1;
};

/// Shares the wallet out among all that is for sale, the best value first. It saves up for the first wish that it
/// cannot pay, rather than fritter that currency away on worse ones.
class Budget {
public:
    /// With `only`, nothing is set aside for wares of other kinds.
    explicit Budget(const Surroundings& world, std::optional<EWare> only = {});

    /// The best wish of that kind for which the money is set aside.
    std::optional<Wish> Next(EWare ware) const;
    int Count(EWare ware) const;
    bool Covers(EWare ware, int id) const;

    /// The strongest allies, as many as there are open slots.
    static std::vector<const Tarnwick::IAllyInst*> BestTeam();

private:
    std::vector<Wish> _funded;
};

}  // namespace Testing
