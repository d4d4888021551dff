#pragma once

#include <vector>

namespace Tarnwick {

class NestData;

/// The nest table by nest index. Asking for a nest that it lacks is logged.
class NestDataModel {
public:
    static void Init();

    static const NestData* GetNestData(int nestIndex);
    static const std::vector<int>* GetEggIdOrderList(int nestIndex);
    /// The egg that the nest grows after `order` others; the list repeats. -1 when it has none.
    static int GetEggId(int nestIndex, int order);
    /// Seconds; 0 for an unknown nest.
    static float GetRegenerateEggTime(int nestIndex);
};

}  // namespace Tarnwick
