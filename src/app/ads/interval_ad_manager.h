#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Tarnwick {

/// Shows an interstitial at a fixed period while the dinosaur stands in an egg hatcher, the only place that has them.
/// A rewarded video that earned its reward puts the next one a full period away.
class IntervalAdManager {
public:
    /// What the pacing reads of the game, which lies in a layer above it.
    struct GameProgress {
        std::function<int()> level;
        std::function<int()> exp;     ///< Gathered within the level.
        std::function<int()> maxExp;  ///< What the level requires.
        std::function<int()> playDay;
        std::function<bool()> isPresenting;  ///< A full-screen presentation is playing, which an ad must not cut into.
    };

    /// Fires once per arming, a period after it last fired or was reset. It lives in the play scene.
    class IntervalAdTimer : public Engine::Component {
    public:
        void Init(int intervalSec) { _intervalSec = intervalSec; }
        void StartTimer(std::function<void()> onTimerDone);
        void FinishTimer() { _isCheckingTime = false; }
        /// Starts the period afresh, armed or not.
        void ResetTimer();

    private:
        void Update() override;

        int _intervalSec = 0;
        double _lastCheckedTime = 0.0;
        double _nextCheckingTime = 0.0;
        bool _isCheckingTime = false;
        std::function<void()> _onTimerDone;

        ENGINE_COMPONENT(IntervalAdTimer, Engine::Component)
    };

    /// Decides whether this session has interstitials. Call it once the player's country is known.
    static void Init(GameProgress progress);

    /// False while the player has not come far enough.
    static bool TryCreateTimer();

    /// The dinosaur has entered a hatcher.
    static void StartCheckTime();
    /// It has left.
    static void FinishCheckTime();
    static void ResetTimer();
};

}  // namespace Tarnwick
