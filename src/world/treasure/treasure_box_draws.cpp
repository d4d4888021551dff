/*
 * Makes the random choices for boxes: a plain percentage roll, and a weighted pick from two
 * parallel lists.
 */
#include "world/treasure/treasure_box_draws.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/collections/collection_extensions.h"

namespace Tarnwick::TreasureBoxDraws {

bool TryRegenAllowed(int regenProb) {
    return Engine::Random::Range(0, 101) < regenProb;
}

int GetRandomIndex(std::string_view ids, std::string_view probs) {
    const std::vector<int> choices = Quillane::CollectionExtensions::ToIntList(ids);
    const std::vector<int> weights = Quillane::CollectionExtensions::ToIntList(probs);
    if (choices.size() != weights.size()) {
        Engine::Log::Error("[TreasureBoxManager.TryGetRandomIndex] ids와 probs의 갯수가 일치하지 않습니다!");
        return NOTHING;
    }
    // Summed in 64 bits, so large weights cannot overflow an int.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (total <= 0) return NOTHING;

    // The roll starts at 1, so a weight of 0 is never picked. With weights 10, 0, 30, a roll of 10
    // takes the first; 11 becomes 1 and falls through to the third.
    std::int64_t roll = Engine::Random::Range(std::int64_t{1}, total + 1);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (weights[i] >= roll) return choices[i];
        roll -= weights[i];
    }
    return NOTHING;
}

}  // namespace Tarnwick::TreasureBoxDraws
