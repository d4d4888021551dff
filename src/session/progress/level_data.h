#pragma once

#include <vector>

namespace Tarnwick {

class LevelUpData_Exp;

/// Where the player stands on the experience curve.
struct LevelData {
    int CurrLevel = 1;
    int CurrExp = 0;       ///< Gathered within the level.
    int MaxExp = 0;        ///< What the level requires; at the last level, the same as `CurrExp`.
    float Percent = 0.0f;  ///< What the bar shows, 0 to 1.
};

/// The experience curves, by group. A group with rows for levels 1 to N ends at level N + 1.
class LevelDataModel {
public:
    static void Init();

    // A miss is logged, and gives null or -1.
    static const std::vector<const LevelUpData_Exp*>* GetDatas(int group);
    /// The last level repeats the row before it.
    static const LevelUpData_Exp* GetData(int group, int level);
    /// The experience needed to leave a level.
    static int GetRequireExp(int group, int level);
    static int GetMaxLevel(int group);
};

}  // namespace Tarnwick
