#pragma once

namespace Tarnwick {

/// The player's hit points as the HUD shows them.
struct HPData {
    int CurrHP = 0;
    int MaxHP = 0;

    float Percent() const { return static_cast<float>(CurrHP) / static_cast<float>(MaxHP); }
};

}  // namespace Tarnwick
