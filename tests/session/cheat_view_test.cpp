/*
 * Presses the buttons of the cheat view and checks their effects on wallet, experience, tiers,
 * allies and saves, and that they do nothing in a release build. The buttons are pressed as a
 * player would, so whatever an earlier cheat has opened must be closed first. The reset is tested
 * on its own, because it asks the game to exit and is judged by the files left behind.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/preferences.h"
#include "engine/ui/button.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/screen_manager.h"
#include "session/views/cheat_view.h"
#include "support/game_fixture.h"

namespace Tarnwick {

namespace {

using namespace Engine;
namespace fs = std::filesystem;

class Cheats : public Testing::GameFixture {
protected:
    void BootAsDeveloper(int level) {
        // Set before Restart, so that the new run begins as a development build.
        options.isDevelopmentBuild = true;
        Restart();
        Boot(level);
    }

    /// Presses a cheat, first dismissing whatever the one before has put on screen.
    void Cheat(const std::string& name) {
        const SceneObject& view = Ref(Scene::FindFirst<CheatView>())->GetObject();
        const SceneObject* button = view.FindDescendant(name);
        // Goes on while a screen is playing or the button cannot be pressed, for at most 200 * 0.2
        // = 40 seconds. The press below is then tried in any case.
        for (int tries = 0; tries < 200 && (ScreenManager::IsPlaying() || !Testing::Finger::CanPress(button));
             ++tries) {
            if (!PressAnyOf({"BTN_Cheat1", "BTN_Close", "BTN_SkipToResult", "BTN_TapToContinue"}))
                finger.Tap({270, 20});
            StepSeconds(0.2);
        }
        finger.Press(button);
    }

    static int Balance(ECurrencyType type) { return CurrencyManager::GetCurrencyAmount(type); }
};

TEST_F(Cheats, AReleaseBuildHasNoWayIn) {
    Boot();
    const SceneObject& view = Ref(Scene::FindFirst<CheatView>(true))->GetObject();
    EXPECT_FALSE(view.FindDescendant("BTN_Cheat1")->IsActiveInScene());

    // Raising the event directly gets round the hidden way in, so the handlers themselves must
    // refuse.
    for (Button* button : view.GetComponentsInChildren<Button>(true)) button->OnClick.Raise();
    EXPECT_FALSE(view.FindDescendant("GO_Panel")->IsActiveSelf());
    EXPECT_EQ(Balance(ECurrencyType::Meat), 0);
    EXPECT_FALSE(Application::RequestedExit());
}

TEST_F(Cheats, EveryButtonWorks) {
    BootAsDeveloper(6);
    for (const char* name :
         {"BTN_Meat", "BTN_Amber", "BTN_Gem", "BTN_Key_A", "BTN_Exp", "BTN_ExpPercent", "BTN_FrameVisible"})
        Cheat(name);
    Shot("cheats");
    EXPECT_EQ(Balance(ECurrencyType::Meat) + Balance(ECurrencyType::Amber) + Balance(ECurrencyType::Gem), 30000);
    EXPECT_EQ(Balance(ECurrencyType::Key_A), 10);
    // The flat 100 comes on top of a fifth of what the level needs; with a MaxExp of 500 the sum
    // would be 200.
    EXPECT_EQ(UserData::Exp(), 100 + UserData::GetLevelData().MaxExp / 5);
    Cheat("BTN_ResetAllCurrency");
    EXPECT_EQ(Balance(ECurrencyType::Gem), 0);

    // Counting down shows that a tier can also be lowered.
    for (int tier = 5; tier >= 1; --tier) {
        Cheat(fmt::format("BTN_Tier{}", tier));
        EXPECT_EQ(TierDataModel::GetCurrTierLevel(), tier);
    }

    // Away from Start first, or the return would prove nothing.
    Teleport(Spot(1, "Opening"));
    Cheat("BTN_ReturnHome");
    EXPECT_EQ(PlayerPosition(), Spot(1, "Start"));

    for (const char* name :
         {"BTN_RegenHiddenBox", "BTN_RegenWoodenBox", "BTN_AllClearBox", "BTN_RefreshZone", "BTN_Reward", "BTN_GachaB",
          "BTN_SpecialUpgrade", "BTN_Ignite", "BTN_Glaceon", "BTN_GachaS", "BTN_GachaG", "BTN_GachaEme", "BTN_GachaSap",
          "BTN_FinishMainQuest", "BTN_FinishSubQuest", "BTN_AbilityUp"}) {
        // Names the button in the message of any failure inside this round.
        SCOPED_TRACE(name);
        Cheat(name);
        StepSeconds(0.5);
    }
    EXPECT_TRUE(AllyManagementManager::GetAlly(502)->IsCollected());
    EXPECT_TRUE(AllyManagementManager::GetAlly(503)->IsCollected());
    EXPECT_EQ(EventCollector::GetEventCount(EGlobalEventType::Open10Egg), 4);
}

TEST_F(Cheats, TheResetWipesTheSavesButFollowsNoLink) {
    BootAsDeveloper(4);
    // The link made below leads from the saves to this folder. A deletion that followed it would
    // take the file "precious" along.
    const Testing::TemporaryFolder outside;
    std::ofstream(outside.Path() / "precious") << "keep";
    const fs::path saves = Application::PersistentDataPath();
    fs::create_directory(saves / "folder");
    fs::create_directory_symlink(outside.Path(), saves / "folder" / "link");
    Preferences::SetInt("hh_e", 0);

    Cheat("BTN_Reset");
    EXPECT_TRUE(Application::RequestedExit());
    // Closing the game must not write the wiped saves back, so the folder is examined only
    // afterwards.
    Shutdown();
    EXPECT_TRUE(fs::exists(outside.Path() / "precious"));
    // Only the emptied folder may remain; the link in it has to be gone as well.
    for (const auto& entry : fs::recursive_directory_iterator(saves)) EXPECT_EQ(entry.path(), saves / "folder");

    // The preferences can be asked before the session starts and writes new ones. The opening then
    // shows that the player counts as new.
    Launch();
    EXPECT_FALSE(Preferences::HasKey("hh_e"));
    StartSession();
    EXPECT_EQ(State(), GameManagerStateType::Opening);
}

}  // namespace

}  // namespace Tarnwick
