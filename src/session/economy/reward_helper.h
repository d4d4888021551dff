#pragma once

#include <functional>
#include <set>

#include "engine/core/event.h"

namespace Tarnwick {

/// Owns the popup through which evolution stones are gathered.
class RewardHelper {
public:
    /// `onClosePopup` runs when the popup is closed after a stone has been gathered in it.
    static void InitEvolutionStonePopup(const std::set<int>& activeStoneIdxSet, std::function<void()> onClosePopup);
    static void ShowEvolutionStonePopup();
    static void HideEvolutionStonePopup();

    /// Gathers a stone, counted from 1. Without a popup the stone is still announced.
    static void ReceiveStone(int idx);
    /// Tells the stone's index, counted from 0. Subscribe with `AddOnce`.
    static Engine::Event<int>& onReceiveStone();
};

}  // namespace Tarnwick
