#pragma once

#include <string_view>

/// The dice by which boxes are chosen.
namespace Tarnwick::TreasureBoxDraws {

inline constexpr int NOTHING = -1;

/// Rolls 0 to 100 against `regenProb`, so only 101 is certain.
bool TryRegenAllowed(int regenProb);
/// One of the ids, by weight; both are lists with commas. `NOTHING` when every weight is 0 or the lists differ in
/// length, which is an error.
int GetRandomIndex(std::string_view ids, std::string_view probs);

}  // namespace Tarnwick::TreasureBoxDraws
