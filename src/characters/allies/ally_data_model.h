#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarnwick {

class AllyData;

/// The ally tables as units and skills read them. It initialises itself, and logs every miss.
class AllyDataModel {
public:
    static void Init();

    static const AllyData* GetAllyData(int allyID);
    /// -1 when the ally, its group or the level is missing.
    static float GetAttackDamage(int allyID, int level);
    static std::string GetModelPath(int allyID);
    static std::optional<std::vector<int>> GetSkillIDList(int allyID);
    static std::optional<std::vector<float>> GetCooltimeList(int allyID);
    /// -1 when the ally is missing.
    static float GetMoveSpeed(int allyID);
};

}  // namespace Tarnwick
