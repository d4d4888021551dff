#pragma once

#include "characters/player/playable_character.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "rewards/rewards_fixture.h"
#include "world/tutorial/onboarding_blind.h"

namespace Testing {

/// The game, with what the tests of progression keep asking of it.
class ProgressionFixture : public RewardsFixture {
protected:
    float Stat(Tarnwick::EStatType type) const { return Player().GetFinalStat(type); }

    void ScrollAndPress(std::string_view path) {
        finger.ScrollTo(path);
        finger.Press(path);
    }

    /// Waits until a tutorial points at `path`, and taps there.
    void FollowGuide(const Tarnwick::OnboardingBlind& blind, std::string_view path) {
        const auto isPointedAt = [&] {
            return blind.Target() && IsShown(path) && &blind.Target()->GetObject() == &UITarget(path).GetObject();
        };
        ASSERT_TRUE(StepUntil(isPointedAt)) << path;
        StepSeconds(0.5);
        finger.Tap(UITarget(path).Center());
    }

    /// Quits without another frame after `change`, and boots again.
    template <class Change>
    void QuitRightAfter(Change change) {
        Step(2);
        change();
        Reboot();
    }
};

}  // namespace Testing
