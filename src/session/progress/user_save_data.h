#pragma once

namespace Tarnwick {

/// The file behind `UserData`. The defaults are a new player's.
struct UserSaveData {
    int Meat_Absorbed = 0;
    int Amber_Absorbed = 0;
    int Gem_Absorbed = 0;
    int CurrLevel = 1;
    int CurrExp = 0;

    void Save() const;
    /// False, changing nothing, without a readable file. A value below its default reads as the default.
    bool TryLoad();
};

}  // namespace Tarnwick
