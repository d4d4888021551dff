#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "rewards/gacha/gacha_result_data.h"

namespace Tarnwick {

class GachaBonusRewardData;

/// Turns eggs into rewards: draws them, grants them at once, and queues their presentation.
class GachaManager {
public:
    static constexpr const char* VIEW_PATH = "Gacha/GachaMainView";

    GachaManager() = delete;

    /// Creates the draw screen, once.
    static void Init();

    /// Bracket each `TryGacha`, one that fails too. Subscribe with `AddOnce`.
    static Engine::Event<>& OnStartGacha();
    static Engine::Event<>& OnEndGacha();

    /// `mainEggId` gives the picture and the bonus offer. `done` runs when the screen closes, and never after false.
    /// Without `isAutoSave` nothing is granted.
    static bool TryGacha(const std::vector<int>& eggIds, int mainEggId, bool isAutoSave, std::function<void()> done);
    /// Grants and presents cards of one ally; `eggId` may be -1. `done` is as above.
    static bool TryAcquireCertainAlly(int allyId, int amount, int eggId, bool isAutoSave, std::function<void()> done);

    /// One result from each bundle of each egg, nothing granted; none if an egg is unknown.
    static std::optional<std::vector<GachaResultData>> TryGetGachaResult(const std::vector<int>& eggIds);
    static std::optional<GachaResultData> TryGetGachaBonusResult(const GachaBonusRewardData* row);

    /// Pays towards the bonus offer on screen. `amount` is its whole price: gems, or the number of videos.
    static void BuyAlly(ECurrencyType type, int amount, IGachaResultData& data, std::function<void()> onSuccess);
    /// Takes `amount` gems, or shows one video.
    static void TrySpendCurrency(ECurrencyType type, int amount, std::function<void(bool)> done);
};

}  // namespace Tarnwick
