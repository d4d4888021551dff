#pragma once

namespace Tarnwick {

class IRewardInst;

/// Owns the offer of currency for a video that comes and goes at the edge of the HUD.
class IngameRVManager {
public:
    static constexpr const char* VIEW_PATH = "IngameRVCanvas";

    IngameRVManager() = delete;

    /// Starts the offer's cycle from its first wait, unless it is running.
    static void ShowView();
    static void HideView();
    static bool IsVisibleView();

    /// Takes the offer, if it is active. It is spent even if the video then fails.
    static void PlayRV(const IRewardInst& offer);

    /// Grants a multiple of the drawn reward, if there is one.
    static void DEV_GetRVReward(int multipleFactor);
};

}  // namespace Tarnwick
