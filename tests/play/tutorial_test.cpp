#include "progression/allies/ally_management_manager.h"
#include "support/player/play_fixture.h"
#include "world/tutorial/onboarding_manager.h"

namespace Testing {
namespace {

using namespace Tarnwick;
using enum EOnboardingType;

/// The steps at which the tutorial waits for the player. The others pass by themselves.
constexpr EOnboardingType WAITING_STEPS[] = {Find_Nest,
                                             Find_NPC,
                                             Kill_Enemy,
                                             Return_Nest,
                                             MainAbility_Start,
                                             MainAbility_Progress_1,
                                             MainAbility_Progress_2,
                                             MainAbility_End,
                                             Show_Shop_Btn,
                                             Egg_Start,
                                             Egg_Bring,
                                             Egg_Wait,
                                             Egg_Hatch,
                                             Ally_Start,
                                             Ally_SlotOpen,
                                             Ally_Equip,
                                             Ally_End,
                                             MainQuest,
                                             MainQuest_Done,
                                             SpecialAbility,
                                             SpecialAbility_Done};

class LongTutorial : public PlayFixture {
protected:
    /// Plays a new game through every step of the tutorial, calling `atEachStep` as soon as one has begun.
    void PlayTutorial(const std::function<void()>& atEachStep) {
        constexpr double LONGEST_STEP = 3600;
        std::vector<EOnboardingType> steps;
        StartSession();
        while (true) {
            steps.push_back(OnboardingManager::CurrType());
            atEachStep();
            if (steps.back() == SpecialAbility_Done) break;
            PlayUntil([&] { return OnboardingManager::IsPassCurrType(steps.back()); }, LONGEST_STEP);
        }
        for (const EOnboardingType step : WAITING_STEPS) {
            EXPECT_EQ(std::ranges::count(steps, step), 1) << Engine::EnumName(step);
        }
        EXPECT_NE(AllyManagementManager::GetNearUnlockedSlot(), nullptr);
    }
};

TEST_F(LongTutorial, LeadsANewPlayerThroughEveryStep) {
    // The player reads each pointing before tapping, so that the screens' check sees the ring and the hand.
    habits.readsThePointing = true;
    PlayTutorial([] {});
}

TEST_F(LongTutorial, GoesOnAfterARestartAtEveryStep) {
    PlayTutorial([this] { TakeABreak(); });
}

}  // namespace
}  // namespace Testing
