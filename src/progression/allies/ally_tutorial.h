#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Tarnwick {

class AllyManagementView;

/// The first visit to the ally screen: unlock a slot, equip the first ally, level it up, leave.
namespace AllyTutorial {

inline constexpr int FIRST_ALLY_ID = 101;

/// Plays the stages that are not done yet, granting whatever their presses cost. Other touches are blocked meanwhile.
Engine::Routine Co_Onboarding(Engine::Ref<AllyManagementView> view);

/// Whether the tutorial has already shown that there is no first ally to teach with: then it is not started again.
bool HasNothingToTeach();

}  // namespace AllyTutorial

}  // namespace Tarnwick
