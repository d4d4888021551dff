#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Tarnwick {

class AllyManagementView;

/// The first visit to the ally screen: unlock a slot, equip the first ally, level it up, leave.
namespace AllyTutorial {

inline constexpr int FIRST_ALLY_ID = 101;

/// Plays the stages that are not done yet, granting whatever their presses cost. Other touches are blocked meanwhile.
/// Without the first ally it stops after the first stage and calls `onGiveUp`: there is nothing left to teach.
Engine::Routine Co_Onboarding(Engine::Ref<AllyManagementView> view, std::function<void()> onGiveUp);

}  // namespace AllyTutorial

}  // namespace Tarnwick
