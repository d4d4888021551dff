#pragma once

#include <string>

#include "data/statics/helper.h"
#include "data/statics/parser.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "support/game_fixture.h"
#include "support/stand_ins.h"

namespace Testing {

/// The game, with what the tests of rewards keep asking of it.
class RewardsFixture : public GameFixture {
protected:
    /// Long enough for any video to give its answer.
    static constexpr double VIDEO_SECONDS = 4.5;

    /// For a test that does not boot.
    static void LoadTables() {
        Quillane::Helper::Init(std::make_unique<Quillane::Parser>());
        Quillane::Helper::LoadFromResources();
    }

    static int Balance(Tarnwick::ECurrencyType type) { return Tarnwick::CurrencyManager::GetCurrencyAmount(type); }
    static void SetBalance(Tarnwick::ECurrencyType type, int amount) {
        Tarnwick::CurrencyManager::AddCurrencyAmount(type, amount - Balance(type));
    }
    static int Count(Tarnwick::EGlobalEventType type, int param = 0) {
        return Tarnwick::EventCollector::GetEventCountWithParam(type, param);
    }

    static std::string TextOf(const UITarget& target) {
        return target.GetObject().GetComponent<Engine::Label>()->GetText();
    }
    /// Whether exactly one active object answers to the path.
    static bool IsShown(std::string_view path) {
        try {
            return UITarget(path).GetObject().IsActiveInScene();
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Waits for a button to appear and settle, and presses it.
    void PressWhenReady(std::string_view path, double seconds = 30) {
        ASSERT_TRUE(StepUntil([&] { return IsShown(path) && Finger::CanPress(path); }, seconds)) << path;
        StepSeconds(0.45);
        finger.Press(path);
    }
    void WatchVideo(std::string_view button, EVideo outcome = EVideo::Watched) {
        ScriptVideo(outcome);
        PressWhenReady(button);
        StepSeconds(VIDEO_SECONDS);
    }
};

}  // namespace Testing
