#pragma once

#include "support/player/budget.h"
#include "support/player/habits.h"
#include "support/player/hands.h"
#include "support/player/surroundings.h"

namespace Tarnwick {
class AllyManagementView;
}

namespace Testing {

/// Deals with all that is tapped: it follows the tutorial's hand, shops on the screens that sell, takes rewards and
/// closes the rest.
class Screens {
public:
    Screens(const Surroundings& world, Hands& hands, Habits habits) : _world(world), _hands(hands), _habits(habits) {}

    /// Whether a screen, a popup or a presentation keeps the player from steering.
    bool IsAnyInTheWay() const;
    /// Takes one step with it.
    void Attend();
    /// Hands in a finished quest, or opens a screen that the HUD offers and that is worth a look.
    bool TryUseHud();

private:
    /// Nobody saves up for a distant shop for long while an upgrade is a tap away.
    std::optional<Wish> NextAbility() const;
    bool TryWork(const Engine::SceneObject& front);
    bool TryBuyAbility(const Engine::SceneObject& popup, EWare ware);
    bool TryBuyTalent(const Engine::SceneObject& screen);
    bool TryImproveTeam(const Tarnwick::AllyManagementView& view);
    bool TryOpenAlly(const Tarnwick::AllyManagementView& view, const Tarnwick::IAllyInst& ally);
    bool TryDismiss(const Engine::SceneObject& screen);

    const Surroundings& _world;
    Hands& _hands;
    Habits _habits;
    double _lastAbilityTime = 0;
    /// What the tutorial points at, and since when.
    Engine::Ref<const Engine::RectTransform> _pointedAt;
    double _pointedSince = 0;
};

}  // namespace Testing
