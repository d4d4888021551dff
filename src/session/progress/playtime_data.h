#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Tarnwick {

/// How long and on how many days the game has been played. It saves itself once a minute.
class PlaytimeData {
public:
    /// Drives the count from an object that outlives scene loads.
    class PlaytimeDataUpdater : public Engine::Component {
    public:
        void Init(std::function<void()> onUpdate) { _onUpdate = std::move(onUpdate); }

    private:
        void Update() override;

        std::function<void()> _onUpdate;

        ENGINE_COMPONENT(PlaytimeDataUpdater, Engine::Component)
    };

    static void Init();

    /// Whole seconds of game time.
    static int GetPlaytime();
    /// The days played after the day of installation.
    static int GetPlayDay();
    /// The midnights since installation.
    static int GetCalendarDayFromInstall();

    static void Load();
    static void Save();
    /// Counts today if it is not counted yet, and says whether it did.
    static bool TryUpdatePlayday();
    static void UpdatePlaytime();
};

}  // namespace Tarnwick
