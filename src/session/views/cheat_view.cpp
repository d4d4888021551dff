/*
 * Ties each cheat button to an action in one table, and runs the action whose button was pressed.
 * Most actions call straight into other managers, while going home and refreshing the zone are
 * only raised as events for others to handle. The check for a development build is made when the
 * button is shown, when any button is pressed and when the frame helper is set up. Update rewrites
 * the play times and the frame rate only while their panels are open.
 */
#include "session/views/cheat_view.h"

#include <fmt/format.h>

#include "data/kinds/egg_type.h"
#include "data/settings/build_setting.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/developer/frame_helper.h"
#include "progression/abilities/ability_manager.h"
#include "progression/talents/talent_manager.h"
#include "rewards/gacha/gacha_manager.h"
#include "rewards/offer/ingame_rv_manager.h"
#include "rewards/quests/quest_manager.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/playtime_data.h"
#include "session/progress/user_data.h"
#include "ui/format/float_extension.h"
#include "world/treasure/treasure_box_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(CheatView_Base)
ENGINE_REGISTER(CheatView)

namespace {

constexpr int AVERAGED_FRAMES = 30;
constexpr int CURRENCY_GIFT = 10000;
constexpr int KEY_GIFT = 10;
constexpr int EXP_GIFT = 100;
// One press of BTN_ExpPercent gives this fraction of the level's MaxExp: with a MaxExp of 1000 it
// adds 200.
constexpr int GIFTS_PER_LEVEL = 5;
constexpr int RV_REWARD_FACTOR = 5;
constexpr int IGNITE_ID = 502;
constexpr int GLACEON_ID = 503;
constexpr int NO_EGG = -1;
constexpr int HOME_BUILDING_ID = 1;
constexpr std::size_t EGGS_PER_DRAW = 10;

// Kept in global storage and not in the view, so that the static accessors work without an
// instance.
struct Requests {
    Event<> onReturnHome;
    Event<> onRefreshZone;
};

void AcquireAlly(int allyId) {
    GachaManager::TryAcquireCertainAlly(allyId, 1, NO_EGG, true, {});
}

void DrawEggs(EEggType type) {
    const int eggId = static_cast<int>(type);
    // The round brackets matter: they make ten copies of the id, where braces would make a list of
    // just the two numbers. The enum's own value serves as the egg's id.
    GachaManager::TryGacha(std::vector(EGGS_PER_DRAW, eggId), eggId, true, {});
}

// Deletes nothing itself. The flag is set before the quit is requested, so that code running
// during the quit already finds it.
void WipeAndQuit() {
    UserData::SetIsRemovingAllDatas(true);
    Application::Quit();
}

// The narrowing to float keeps whole seconds exact up to 16777216, which is about 194 days.
std::string FullTimer(double seconds) {
    return FloatExtension::ToTimerString(static_cast<float>(seconds), true, true, true, true, true);
}

}  // namespace

// Hands out the event itself, so listeners subscribe through the same call that the button table
// uses to raise it.
Event<>& CheatView::OnReturnHome() {
    return Global<Requests>().onReturnHome;
}

Event<>& CheatView::OnRefreshZone() {
    return Global<Requests>().onRefreshZone;
}

void CheatView::Show() {
    BTN_Cheat1->GetObject().SetActive(BuildSetting::IS_DEV());
    GO_Panel->SetActive(false);
}

void CheatView::Hide() {
    BTN_Cheat1->GetObject().SetActive(false);
}

void CheatView::OnButtonEvent(Button& button) {
    // The one gate for every cheat below; a new row in the table needs no check of its own.
    if (!BuildSetting::IS_DEV()) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);

    // Built anew on each press, because the rows read this view's widgets and some actions capture
    // the view. A new cheat needs a widget in the base class and a row here.
    const std::pair<const Button*, std::function<void()>> cheats[] = {
        {BTN_Cheat1, [this] { OpenPanel(); }},
        {BTN_Close, [this] { GO_Panel->SetActive(false); }},
        {BTN_FrameVisible, [this] { ToggleFramePanel(); }},
        {BTN_Meat, [] { CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, CURRENCY_GIFT); }},
        {BTN_Amber, [] { CurrencyManager::AddCurrencyAmount(ECurrencyType::Amber, CURRENCY_GIFT); }},
        {BTN_Gem, [] { CurrencyManager::AddCurrencyAmount(ECurrencyType::Gem, CURRENCY_GIFT); }},
        {BTN_Key_A, [] { CurrencyManager::AddCurrencyAmount(ECurrencyType::Key_A, KEY_GIFT); }},
        {BTN_ResetAllCurrency, [] { CurrencyManager::DEV_ResetAllCurrency(); }},
        {BTN_Exp, [] { UserData::AddExp(EXP_GIFT); }},
        {BTN_ExpPercent, [] { UserData::AddExp(UserData::GetLevelData().MaxExp / GIFTS_PER_LEVEL); }},
        {BTN_Tier1, [] { AbilityManager::DEV_TierUpForced(1); }},
        {BTN_Tier2, [] { AbilityManager::DEV_TierUpForced(2); }},
        {BTN_Tier3, [] { AbilityManager::DEV_TierUpForced(3); }},
        {BTN_Tier4, [] { AbilityManager::DEV_TierUpForced(4); }},
        {BTN_Tier5, [] { AbilityManager::DEV_TierUpForced(5); }},
        {BTN_SpecialUpgrade, [] { AbilityManager::ShowSpecialAbilityPopup(); }},
        {BTN_AbilityUp, [] { TalentManager::Instance().ShowView(); }},
        {BTN_FinishMainQuest, [] { QuestManager::DEV_ForcedCompleteQuest(false); }},
        {BTN_FinishSubQuest, [] { QuestManager::DEV_ForcedCompleteQuest(true); }},
        {BTN_Reward, [] { IngameRVManager::DEV_GetRVReward(RV_REWARD_FACTOR); }},
        {BTN_Glaceon, [] { AcquireAlly(GLACEON_ID); }},
        {BTN_Ignite, [] { AcquireAlly(IGNITE_ID); }},
        {BTN_GachaB, [] { EventCollector::AddEventCount(EGlobalEventType::Move_to_Building, 1, HOME_BUILDING_ID); }},
        {BTN_GachaS, [] { DrawEggs(EEggType::Silver); }},
        {BTN_GachaG, [] { DrawEggs(EEggType::Gold); }},
        {BTN_GachaEme, [] { DrawEggs(EEggType::Emerald); }},
        {BTN_GachaSap, [] { DrawEggs(EEggType::Sapphire); }},
        {BTN_RegenHiddenBox, [] { TreasureBoxManager::CreateCheat_HiddenBox(); }},
        {BTN_RegenWoodenBox, [] { TreasureBoxManager::CreateCheat_FieldBox(); }},
        {BTN_AllClearBox, [] { TreasureBoxManager::AllClearCheat(); }},
        {BTN_ReturnHome, [] { OnReturnHome().Raise(); }},
        {BTN_RefreshZone, [] { OnRefreshZone().Raise(); }},
        {BTN_Reset, &WipeAndQuit},
    };
    // The search does not stop at a match, so a button listed twice would run both actions, in the
    // order of the table. A row whose widget is null never matches, since the address of the
    // pressed button is not null.
    for (const auto& [owner, cheat] : cheats) {
        if (owner == &button) cheat();
    }
}

void CheatView::Start() {
    GO_Panel->SetActive(false);
    // Show closes only the main panel, so the frame panel has to be closed here.
    GO_FramePanel->SetActive(false);
    if (BuildSetting::IS_DEV()) FrameHelper::Init(true, AVERAGED_FRAMES);
}

void CheatView::Update() {
    if (GO_Panel->IsActiveSelf()) WritePlayTimes();
    // This class opens the frame panel only through ToggleFramePanel, behind the check in
    // OnButtonEvent, so the figures are not asked for in builds where Start skipped
    // FrameHelper::Init.
    if (GO_FramePanel->IsActiveSelf()) {
        TMP_Frame->SetText(fmt::format("{:.0f} fps", FrameHelper::GetFigures().AvgFPS));
    }
}

void CheatView::OpenPanel() {
    GO_Panel->SetActive(true);
    // Fills in the times at once, without waiting for the next Update to replace the old text. The
    // version does not change while the game runs, so it is written only here.
    WritePlayTimes();
    TMP_BuildVersion->SetText("BuildVersion : " + Application::Version());
}

void CheatView::WritePlayTimes() {
    TMP_TotalPlayTime->SetText("Total PT : " + FullTimer(PlaytimeData::GetPlaytime()));
    TMP_SessionPlayTime->SetText("Session PT : " + FullTimer(Time::Scaled()));
}

// The frame helper's own visibility decides the new state, and it is read before anything is
// changed. Helper, label and panel are then all set from that one value, which keeps them in step.
void CheatView::ToggleFramePanel() {
    const bool isVisible = !FrameHelper::Visible();
    FrameHelper::Clear();
    FrameHelper::SetVisible(isVisible);
    // The label names what the next press will do, not the present state.
    TMP_FrameVisible->SetText(isVisible ? "Frame Unvisible" : "Frame Visible");
    GO_FramePanel->SetActive(isVisible);
}

}  // namespace Tarnwick
