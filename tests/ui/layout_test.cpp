#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/attack_data.h"
#include "characters/player/hp_data.h"
#include "characters/player/playable_character.h"
#include "characters/stats/player_stat_view.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "foundation/ui/widgets/field_label.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/talents/talent_manager.h"
#include "rewards/buffs/rv_buff_manager.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/quests/views/quest_panel_view.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/reward_helper.h"
#include "session/progress/user_data.h"
#include "session/progress/user_save_data.h"
#include "session/props/egg.h"
#include "shop/subscription/gem_subscription_manager.h"
#include "support/game_fixture.h"
#include "support/overlaps.h"
#include "support/screenshot.h"
#include "ui/hud/panel_joypad.h"
#include "ui/toast/ingame_toast_message.h"
#include "ui/ui_manager.h"
#include "world/nests/egg_generator.h"
#include "world/treasure/treasure_box_indicator_view.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/treasure/treasure_box_object.h"
#include "world/tutorial/ally_onboarding_manager.h"
#include "world/tutorial/onboarding_blind.h"
#include "world/tutorial/onboarding_data.h"
#include "world/tutorial/onboarding_guide_hands.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_type.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using Testing::UITarget;
/// A giver's quest, open at every level.
constexpr int QUEST_ID = 101;
constexpr int SAPPHIRE_EGG = 8;
namespace FileSaveUtil = Quillane::FileSaveUtil;

/// The screens a player meets most, laid out at both shapes of phone with the longest numbers of a late game.
class TheLayout : public Testing::GameFixture {
protected:
    /// Lets what opened settle, then checks it at every shape.
    void Check(std::string_view screen) {
        StepSeconds(1);
        Shot(screen);
    }

    /// A player at a level, part way through the tutorial.
    void BootAtStep(int level, EOnboardingType step) {
        UserSaveData{.CurrLevel = level}.Save();
        FileSaveUtil::Save("GameManagerState_Opening", R"({"opening_is_played":"true"})");
        FileSaveUtil::Save(OnboardingData::FILE_NAME,
                           Json::Object().Set("key_onboarding_type", static_cast<int>(step)).ToString());
        BootAsSaved();
    }

    /// Whether a button that may not have been made yet can be pressed.
    static bool CanPressOnceMade(std::string_view path) {
        try {
            return Testing::Finger::CanPress(path);
        } catch (const std::exception&) {
            return false;
        }
    }

    static bool IsDrawn(std::string_view text) {
        return std::ranges::any_of(Testing::DrawnTextsAndIcons(true), [&](const Testing::DrawnPiece& piece) {
            const auto* label = piece.object->GetComponent<Label>();
            return label && label->GetText() == text;
        });
    }

    void Close(std::string_view screen) {
        ASSERT_TRUE(PressAnyOf({"BTN_Close", "BTN_Exit", "BTN_Back"})) << screen;
        StepSeconds(1);
    }

    /// Shows over a screen, one after the other, the stat sheet of a level gained there, three lines long, and the two
    /// kinds of toast that answer a press there, each checked at every shape.
    void ShowNotices(std::string_view screen) {
        using enum EStatType;
        for (const auto& [type, from, to] : {std::tuple{Damage, 88'880.0f, 88'888.0f},
                                             {MaxHP, 888'880.0f, 888'888.0f},
                                             {Capacity, 88'880.0f, 88'888.0f}}) {
            Field().StatView->Show({.Type = type,
                                    .Stat_Prev = from,
                                    .Stat_Final = to,
                                    .Stat_Change = to - from,
                                    .Unit = EStatUnit::Value,
                                    .IsShow = true});
        }
        StepSeconds(0.8);
        Shot(fmt::format("{}_stats", screen));
        StepSeconds(2);
        ShowToasts(screen, 2);
        StepSeconds(1);
    }

    /// The two kinds of toast that answer a press, one after the other, each held for `seconds` after it is checked.
    void ShowToasts(std::string_view screen, double seconds) {
        IngameToastMessage::Show("Not enough meat for that one!", 1.5f);
        StepSeconds(0.5);
        Shot(fmt::format("{}_toast", screen));
        StepSeconds(seconds);
        Quillane::SimpleToastMessage::Show("Bought! Your new friend is waiting in the cave.");
        StepSeconds(0.5);
        Shot(fmt::format("{}_notice", screen));
        StepSeconds(seconds);
    }
};

TEST_F(TheLayout, ShowsOneThingAtATimeOnEachScreenWithLongNumbers) {
    BootWithLongNumbers();
    Check("field");

    finger.Press("BTN_Option");
    Check("options");
    IngameToastMessage::Show("Cargo Full");
    StepSeconds(0.4);
    Shot("options_toast");
    Close("options");

    finger.Press("BottomUIView/BTN_Upgrade");
    Check("abilities");
    Close("abilities");

    finger.Press("BottomUIView/BTN_Shop");
    Check("shop");
    Close("shop");

    // Its tutorial holds the screen open.
    TalentManager::Instance().ShowView();
    Check("talents");
}

TEST_F(TheLayout, NoticesStandClearOfTheTextsOfEveryScreenTheyPassOver) {
    BootWithLongNumbers();
    using enum EOnboardingType;
    for (const auto stage : {Ally_Equip, Ally_LevelUp, Ally_End}) AllyOnboardingManager::Complete(stage);
    ShowNotices("field");
    for (const auto& [button, screen] : {std::pair{"BTN_Option", "options"},
                                         {"BottomUIView/BTN_Upgrade", "abilities"},
                                         {"BottomUIView/BTN_Shop", "shop"}}) {
        finger.Press(button);
        StepSeconds(1);
        ShowNotices(screen);
        Close(screen);
    }
    AllyManagementManager::ShowView();
    StepSeconds(1);
    ShowNotices("allies");
}

TEST_F(TheLayout, EveryPopupKeepsABandWhereNoticesCoverNoneOfItsTexts) {
    BootWithLongNumbers();
    // The boosts' first showing is a tutorial of its own.
    EventCollector::AddEventCount(EGlobalEventType::ActivateBuff, 1);
    RVBuffManager::SetActiveEnterBtn(true);
    GemSubscriptionManager::SetActiveEnterBtn(true);
    const auto pressAll = [this](std::string_view button) {
        return [this, button] {
            // The daily gems come one popup a day.
            while (StepUntil([&] { return CanPressOnceMade(button); }, 1.5)) {
                finger.Press(button);
                StepSeconds(1);
            }
        };
    };
    struct Popup {
        std::string_view name;
        std::function<void()> open;
        std::string_view ready;  ///< A button that can be pressed once it is open.
        std::function<void()> close;
        /// It counts down to its own end, which leaves time for the toasts alone.
        bool isBrief = false;
        /// It stands over the field beside what it is for, and the notices keep their own places.
        bool isInTheField = false;
    };
    const Vector3 hatcher = Spot(1, "Hatcher1") + Vector3(-1.5f, 0, -1.5f);
    const Popup popups[] = {
        {"revive",
         [&] {
             // Out in the field, a revive is offered to keep the meat carried.
             Teleport(Spot(1, "Opening"));
             UserData::SetMeatAbsorbed(UserData::GetCargoCapacity(ECurrencyType::Meat) / 2);
             AttackData blow;
             blow.SetDamage(1e8f);
             Player().Damage(blow, nullptr);
         },
         "ReviveView/BTN_Free", [] {}, true},
        // It follows the offer, once that has run out.
        {"defeat", [] {}, "DefeatView/BTN_Skip", pressAll("DefeatView/BTN_Skip")},
        {"boosts", [&] { finger.Press("BTN_RVBuff"); }, "RVBuffPopupView/BTN_Close",
         pressAll("RVBuffPopupView/BTN_Close")},
        {"gem_pass", &GemSubscriptionManager::ShowPurchaseView, "GemSubscriptionPurchaseView/BTN_Close",
         pressAll("GemSubscriptionPurchaseView/BTN_Close")},
        {"daily_gems",
         [] {
             GemSubscriptionManager::DEV_SubcribeOldNormal();
             GemSubscriptionManager::DEV_CheatNextDay();
             GemSubscriptionManager::ShowDailyRewards();
         },
         "GemSubscriptionClaimView/BTN_Claim", pressAll("GemSubscriptionClaimView/BTN_Claim")},
        {"quest", [] { QuestManager::ShowPopUp(*QuestManager::GetQuest(QUEST_ID)); }, "QuestPopupView/BTN_Close",
         pressAll("QuestPopupView/BTN_Close")},
        {"chest",
         [&] {
             TreasureBoxManager::RegenTreasureBox(EConditionType::LevelUp, {}, 3);
             const TreasureBoxObject* chest = TreasureBoxManager::TryGetTreasureBoxObj(EConditionType::LevelUp, 3);
             ASSERT_TRUE(chest);
             Teleport(chest->GetTransform().Position());
         },
         "TreasureBoxPopupView/BTN_SkipRv", pressAll("TreasureBoxPopupView/BTN_SkipRv")},
        // The hatcher's popup stands over the field, beside the hatcher.
        {"hatching",
         [&] {
             Egg* egg = EggGenerator::Generate(SAPPHIRE_EGG, &Player().GetTransform());
             egg->Init(SAPPHIRE_EGG);
             Player().CarryEgg(egg);
             StepSeconds(1);
             Teleport(hatcher);
         },
         "EggHatchingPopupView/BTN_ShowProbs", [] {}, false, true},
        {"egg_odds", [&] { finger.Press("EggHatchingPopupView/BTN_ShowProbs"); }, "EggProbPopupView/BTN_Close",
         [&] {
             pressAll("EggProbPopupView/BTN_Close")();
             Teleport(Spot(1, "Start"));
         }},
        {"evolution_stones", &RewardHelper::ShowEvolutionStonePopup, "EvolutionStonePopupView/BTN_Close",
         pressAll("EvolutionStonePopupView/BTN_Close")},
        {"level_rewards", &UserData::Cheat_LevelUp, "LevelUpRewardView/BTN_Claim", [&] { FinishLevelUp(); }},
    };
    for (const Popup& popup : popups) {
        // What the field says of itself may be up as a popup opens, and a screen's notice may still be.
        IngameToastMessage::Show("Cargo Full", 3, {}, ToastLayer::Field);
        StepSeconds(0.4);
        popup.open();
        // A card that was waiting for the field, such as that of a button the popups before unlocked, comes first.
        ASSERT_TRUE(StepUntil(
            [&] {
                if (CanPressOnceMade("Cinematic/BTN_TapToContinue")) finger.Press("Cinematic/BTN_TapToContinue");
                return CanPressOnceMade(popup.ready);
            },
            15))
            << popup.name << ": " << [&] {
                   try {
                       return Testing::Finger::Obstacle(popup.ready);
                   } catch (const std::exception& error) {
                       return std::string(error.what());
                   }
               }();
        StepSeconds(popup.isBrief ? 0.3 : 1);
        Shot(fmt::format("{}_opened_over_a_toast", popup.name));
        if (!popup.isInTheField) EXPECT_NE(Quillane::FieldScreen::NoticeBand(), nullptr) << popup.name;
        if (popup.isBrief)
            ShowToasts(popup.name, 0.4);
        else
            ShowNotices(popup.name);
        popup.close();
        StepSeconds(1);
    }
}

TEST_F(TheLayout, ShowsOneThingAtATimeOnTheAllyScreenWithLongNumbers) {
    BootWithLongNumbers();
    using enum EOnboardingType;
    for (const auto stage : {Ally_Equip, Ally_LevelUp, Ally_End}) AllyOnboardingManager::Complete(stage);
    AllyManagementManager::ShowView();
    Check("allies");
}

TEST_F(TheLayout, TheChestsPointerKeepsClearOfTheCountersAllRoundTheScreen) {
    BootWithLongNumbers();
    TreasureBoxManager::RegenTreasureBox(EConditionType::LevelUp, {}, 3);
    const TreasureBoxObject* chest = TreasureBoxManager::TryGetTreasureBoxObj(EConditionType::LevelUp, 3);
    ASSERT_TRUE(chest);
    const Vector3 box = chest->GetTransform().Position();
    int shown = 0;
    constexpr int DIRECTIONS = 24;
    for (int step = 0; step < DIRECTIONS; ++step) {
        // Far enough that the chest is off the screen, so that the pointer rides its edge toward it.
        const float angle = 2 * Math::PI * static_cast<float>(step) / DIRECTIONS;
        Teleport(box - 70.0f * Vector3(std::cos(angle), 0, std::sin(angle)));
        StepSeconds(0.2);
        const auto* pointer = Scene::FindFirst<TreasureBoxIndicatorView>();
        if (!pointer) continue;
        ++shown;
        Shot(fmt::format("chest_pointer_{:03.0f}", angle * Math::RAD_TO_DEG));
    }
    EXPECT_GT(shown, DIRECTIONS / 2) << "the pointer shows while the chest is out of sight";
}

TEST_F(TheLayout, TheStickStandsUnderTheTutorialsMessageAndTheHUDWhereverTheThumbComesDown) {
    BootAtStep(5, EOnboardingType::MainQuest);
    StepSeconds(1);
    ASSERT_TRUE(IsDrawn("Gather the Ancient Stone"));
    const auto corners =
        UITarget("OnboardingView/Canvas/Message/RTF_Text").GetObject().GetRectTransform().WorldCorners();
    const float underMessage = std::ranges::min(corners, {}, [](const Vector3& corner) { return corner.y; }).y - 60;
    const std::pair<const char*, Vector2> thumbs[] = {
        {"middle", {270, 480}},
        {"under_message", {270, underMessage}},
        {"on_experience", UITarget("Experience").Center()},
        {"on_cargo", UITarget("Cargo/Gauge").Center()},
        {"low_left", {60, 260}},
    };
    for (const auto& [where, thumb] : thumbs) {
        finger.Down(thumb);
        finger.Move(thumb + Vector2(30, 20));
        StepSeconds(0.3);
        ASSERT_GT(Field().UIManager->Joypad()->Alpha(), 0.5f) << where;
        // A held finger keeps the screen's shape.
        ExpectNothingOverlaps(fmt::format("stick_{}", where), false, false);
        // What the stick meets is drawn over it; the tutorial's arrow is part of the field, which the stick stands
        // over, as the dinosaur is.
        const auto pieces = Testing::DrawnTextsAndIcons();
        const auto stick = std::ranges::find_if(
            pieces, [](const Testing::DrawnPiece& piece) { return piece.path.ends_with("Joystick/Frame"); });
        ASSERT_NE(stick, pieces.end()) << where;
        for (auto piece = pieces.begin(); piece != stick; ++piece) {
            if (piece->path.starts_with("OnboardingView/World/Arrow")) continue;
            const Vector2 common =
                glm::min(piece->rect.Max(), stick->rect.Max()) - glm::max(piece->rect.Min(), stick->rect.Min());
            EXPECT_FALSE(common.x > 2 && common.y > 2) << piece->path << " is drawn under the stick " << where;
        }
        if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot(fmt::format("stick_{}", where));
        finger.Up();
        StepSeconds(0.5);
    }
}

TEST_F(TheLayout, AFullScreenCardHidesTheTutorialsMessageWhileItIsUp) {
    BootAtStep(5, EOnboardingType::MainQuest);
    StepSeconds(1);
    ASSERT_TRUE(IsDrawn("Gather the Ancient Stone"));
    Shot("message_and_quests");

    const auto canContinue = [] { return Testing::Finger::CanPress("Cinematic/BTN_TapToContinue"); };
    // The card takes the stick as it opens, short of the hatcher.
    const bool isThere = WalkTo(Spot(1, "Hatcher1"), 3, 20);
    ASSERT_TRUE(StepUntil(canContinue)) << (isThere ? "at" : "short of") << " the hatcher";
    Shot("message_under_card");
    EXPECT_FALSE(IsDrawn("Gather the Ancient Stone"));

    do {
        finger.Press("Cinematic/BTN_TapToContinue");
        StepSeconds(1);
    } while (StepUntil(canContinue, 3));
    StepSeconds(1);
    EXPECT_TRUE(IsDrawn("Gather the Ancient Stone")) << "it comes back as it was";
}

TEST_F(TheLayout, TheTutorialsMessageStandsUnderTheQuestListHoweverLongItGrows) {
    BootAtStep(5, EOnboardingType::MainQuest);
    StepSeconds(1);
    ASSERT_TRUE(IsDrawn("Gather the Ancient Stone"));
    const auto bottomOf = [](std::string_view path) {
        const auto corners = UITarget(path).GetObject().GetRectTransform().WorldCorners();
        return std::ranges::min(corners, {}, [](const Vector3& corner) { return corner.y; }).y;
    };
    const float alone = bottomOf("OnboardingView/Canvas/Message/RTF_Text");

    // Two more rows reach down past where the message stands: it stands lower. With a third, where it would lie on the
    // arrow, it gives way; in neither is it read across the list's words.
    QuestPanelView* list = QuestManager::GetQuestPanelView();
    ASSERT_NE(list, nullptr);
    std::vector<QuestInst*> added;
    for (int id = 1; id < 1000 && added.size() < 3; ++id) {
        QuestInst* quest = QuestManager::GetQuest(id);
        if (!quest || id == list->DEV_GetFirstQuestID() || !list->AddPanel(*quest)) continue;
        added.push_back(quest);
        StepSeconds(1);
        Shot(fmt::format("message_under_{}_more_quests", added.size()));
        if (added.size() == 2) {
            EXPECT_TRUE(IsDrawn("Gather the Ancient Stone"));
            EXPECT_LT(bottomOf("OnboardingView/Canvas/Message/RTF_Text"), alone) << "it stands lower";
        }
    }
    ASSERT_EQ(added.size(), 3u);

    for (QuestInst* quest : added) list->RemovePanel(*quest);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bottomOf("OnboardingView/Canvas/Message/RTF_Text"), alone) << "it goes back where it stood";
}

TEST_F(TheLayout, TheTutorialsHandLeavesEveryDimmedWordOfAPopupToBeReadWhereverItPoints) {
    BootWithLongNumbers();
    // Pointing at what no tutorial points at, the ring may lie on a counter's number: only the hand is looked at.
    checksEveryScreen = false;
    RVBuffManager::SetActiveEnterBtn(true);
    EventCollector::AddEventCount(EGlobalEventType::ActivateBuff, 1);
    const std::pair<std::string_view, std::string_view> popups[] = {{"BTN_RVBuff", "RVBuffPopupView/Panel"},
                                                                    {"BottomUIView/BTN_Upgrade", "AbilityPopupView"}};
    for (const auto& [opener, popup] : popups) {
        finger.Press(opener);
        StepSeconds(1);
        std::vector<Ref<const Button>> buttons;
        for (const Button* button : Scene::FindAll<Button>()) {
            if (button->GetObject().Path().find(popup) != std::string::npos && button->GetObject().IsActiveInScene())
                buttons.emplace_back(button);
        }
        EXPECT_GT(buttons.size(), 3U) << popup;
        for (const Button* button : buttons) {
            auto& target = const_cast<RectTransform&>(button->GetRectTransform());
            OnboardingManager::Blind()->Appear(&target);
            OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Normal, target);
            StepSeconds(0.7);
            const Vector2Int size = Screen::Size();
            for (const int tall : {0, 16, 21}) {
                if (tall) Screen::SetSize({size.x, size.x * tall / 9});
                Step();
                for (const std::string& overlap : Testing::UnmeantOverlaps()) {
                    EXPECT_EQ(overlap.find("GuideHands/Hand"), std::string::npos)
                        << button->GetObject().Path() << " at " << Screen::Size().x << "x" << Screen::Size().y << ": "
                        << overlap;
                }
                if (std::getenv("TARNWICK_SCREENSHOTS"))
                    Testing::Screenshot(fmt::format("hand_on_{}_{}", button->GetObject().Path(), tall));
            }
            Screen::SetSize(size);
            OnboardingManager::GuideHands()->HideHand();
            OnboardingManager::Blind()->CancelAppear();
            StepSeconds(0.4);
        }
        // The upgrades' own tutorial may hold its popup open: the boosts are looked at first.
        if (popup.starts_with("RVBuff")) finger.Press("RVBuffPopupView/BTN_Close");
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace Tarnwick
