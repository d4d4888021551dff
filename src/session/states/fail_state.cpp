/*
 * Runs the time between the dinosaur's death and its return to play. _Start records the death and
 * either offers a revive or goes straight to Defeat. An offer ends in Revive, by way of TryRevive,
 * or in SkipRevive, on refusal or when _Update has counted the time out. A defeat ends in Die once
 * the defeat view calls back. Revive and Die both lead back to InGame, and _Finish shows the
 * interface that _Start hid.
 */
#include "session/states/fail_state.h"

#include "app/ads/ads_helper.h"
#include "app/analytics/analytics_helper.h"
#include "characters/player/playable_character.h"
#include "data/records/remote_config.h"
#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/triggers/boss_area.h"
#include "session/units/ally_unit_manager.h"
#include "session/units/enemy_manager.h"
#include "session/views/defeat_view.h"
#include "shop/shop_manager.h"
#include "ui/ui_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view VIEW_PARENT_PATH = "Defeat/FailTopView";
constexpr std::string_view REVIVE_VIEW_PATH = "Defeat/ReviveView";
constexpr std::string_view DEFEAT_VIEW_PATH = "Defeat/DefeatView";

/// What came of an offer, as analytics numbers it.
enum EChoice { GAVE_UP = 0, WATCHED_VIDEO = 1, PAID_GEMS = 2 };

int ReviveCost() {
    return StringExtension::RemoteConfigToInt(RemoteConfig::REVIVE_COST);
}

}  // namespace

void GameManagerState_Fail::_Init(const std::any& initParam) {
    GameManagerState::_Init(initParam);
    _saveData = FailSaveData::Load();

    _viewParentTf = ObjectUtil::LoadAndInstantiate<Transform>(VIEW_PARENT_PATH, nullptr);
    // The parent is the switch for both views: _Start turns it on, and Revive and Die turn it off.
    _viewParentTf->GetObject().SetActive(false);
    _defeatView = Instantiate(*Ref(Resources::LoadTemplate<DefeatView>(DEFEAT_VIEW_PATH)), _viewParentTf.Get());
    _defeatView->Init(WhileAlive(this, [this] { Die(); }));
}

void GameManagerState_Fail::_Start(GameManagerStateType, const std::any&) {
    Field->AllyUnitManager->StopUpdateTarget();
    _viewParentTf->GetObject().SetActive(true);

    // Must come before the test of ReviveCount, since the first death of a day sets that count
    // back to 0.
    _saveData.CountDeath();
    AnalyticsHelper::SendDeathCnt(_saveData.TotalFailCount, _saveData.FailCnt, UserData::Level(), UserData::Exp());
    // With a limit of 3, counts of 0, 1 and 2 bring an offer, and 3 leads to defeat at once.
    if (_saveData.ReviveCount < REVIVE_CHANCE_COUNT_LIMIT) {
        OfferRevive();
    } else {
        Defeat();
    }
    // Saved after the branch, so that one write holds both the death and the offer that
    // OfferRevive has just counted.
    _saveData.Save();

    HideIngameView();
    EventCollector::AddEventCount(EGlobalEventType::Die, 1);
}

void GameManagerState_Fail::_Finish(GameManagerStateType) {
    ShowIngameView();
}

void GameManagerState_Fail::_Update() {
    // The offer does not run out under the video that is paying for it.
    ReviveView& view = SafeReviveView();
    if (!view.IsTimerViewShowing() || view.IsLockButton()) return;

    // Tested before the time is added, so the view shows its last value for a frame before the
    // offer lapses.
    if (_timer >= REVIVE_CHANCE_TIME_LIMIT) {
        _timer = 0.0f;
        SkipRevive();
        return;
    }
    _timer += Time::Delta();
    // Rounded up, so that the number reaches 0 only when the time is over: after 2.5 s the view
    // gets 2.5 / 7, about 0.36, and 5 seconds left.
    view.SetTime(_timer / REVIVE_CHANCE_TIME_LIMIT, Math::CeilToInt(REVIVE_CHANCE_TIME_LIMIT - _timer));
}

ReviveView& GameManagerState_Fail::SafeReviveView() {
    if (!_reviveViewInst) {
        _reviveViewInst = Instantiate(*Ref(Resources::LoadTemplate<ReviveView>(REVIVE_VIEW_PATH)), _viewParentTf.Get());
        // A revive is free as long as no Revive event has been counted. This and the cost are read
        // here once, when the view is made.
        _reviveViewInst->Init(
            EventCollector::GetEventCount(EGlobalEventType::Revive) <= 0, ReviveCost(),
            WhileAlive(this, [this](EPayment payment, const Answer& done) { TryRevive(payment, done); }),
            WhileAlive(this, [this] { SkipRevive(); }));
    }
    return *_reviveViewInst;
}

void GameManagerState_Fail::OfferRevive() {
    _timer = 0.0f;
    ReviveView& view = SafeReviveView();
    view.SetCount(_saveData.ReviveCount, REVIVE_CHANCE_COUNT_LIMIT);
    view.SetTime(0.0f, REVIVE_CHANCE_TIME_LIMIT);
    view.Show(CurrencyManager::GetCurrencyAmount(ECurrencyType::Gem) >= ReviveCost());
    _saveData.ReviveViewShowingCnt = Math::SaturatingAdd(_saveData.ReviveViewShowingCnt, 1);
}

void GameManagerState_Fail::TryRevive(EPayment payment, const Answer& doneCallback) {
    // Gathers the end of each payment in one place, whether it is settled at once or after a
    // video. The revive comes first, so the view hears of a success when play has already been
    // resumed.
    const Answer settle = WhileAlive(this, [this, payment, doneCallback](bool isPaid) {
        if (isPaid) Revive(payment != EPayment::Free);
        doneCallback(isPaid);
    });
    switch (payment) {
        // A free revive cannot fail, and does not use up one of the day's chances.
        case EPayment::Free: settle(true); break;
        case EPayment::Ads: PlayRV(settle); break;
        case EPayment::Gem: settle(UseCurrency(ECurrencyType::Gem, ReviveCost())); break;
        case EPayment::Unknown: break;
    }
}

void GameManagerState_Fail::PlayRV(const Answer& doneCallback) const {
    if (!AdsHelper::RewardedVideo::IsAdReady()) {
        SimpleToastMessage::Show("There are no ads available to watch.\nPlease try again later.");
        // The refusal is answered too, so that the view learns that this attempt is over.
        doneCallback(false);
        return;
    }
    constexpr auto PLACEMENT = ERewardedPlacement::ReviveRV;
    // The number of offers is copied in, so the report needs nothing from this state when the
    // video ends.
    AdsHelper::RewardedVideo::Show(PLACEMENT, [offers = _saveData.ReviveViewShowingCnt, doneCallback](bool isEarned) {
        if (isEarned) {
            AnalyticsHelper::SendDeathRVStat(offers, WATCHED_VIDEO);
            AnalyticsHelper::SendADExtensionRVEvent(UserData::Level(), EnumName(PLACEMENT));
        } else {
            SimpleToastMessage::Show("AD Play Failure");
        }
        doneCallback(isEarned);
    });
}

bool GameManagerState_Fail::UseCurrency(ECurrencyType currencyType, int amount) const {
    if (currencyType == ECurrencyType::Unknown) {
        Log::Error("CurrencyType is Unknown");
        return false;
    }
    // Checked before anything is taken, so a refusal costs nothing. An exact balance is enough: 10
    // gems at a cost of 10 leave 0.
    if (CurrencyManager::GetCurrencyAmount(currencyType) < amount) {
        SimpleToastMessage::Show("Not Enough Resources");
        return false;
    }
    CurrencyManager::AddCurrencyAmount(currencyType, -amount);
    AnalyticsHelper::SendDeathRVStat(_saveData.ReviveViewShowingCnt, PAID_GEMS);
    return true;
}

void GameManagerState_Fail::Revive(bool isCounting) {
    Field->Player->SetAlive();
    Field->AllyUnitManager->ResetFormation();
    EventCollector::AddEventCount(EGlobalEventType::Revive, 1);
    if (isCounting) {
        ++_saveData.ReviveCount;
        // Saved at once, so that leaving the game right after a paid revive does not give the
        // chance back.
        _saveData.Save();
    }
    _viewParentTf->GetObject().SetActive(false);
    ChangeState(GameManagerStateType::InGame);
}

void GameManagerState_Fail::SkipRevive() {
    // Sent only when an offer was turned down or ran out. A death without an offer goes directly
    // to Defeat and reports no choice.
    AnalyticsHelper::SendDeathRVStat(_saveData.ReviveViewShowingCnt, GAVE_UP);
    Defeat();
}

void GameManagerState_Fail::Defeat() {
    ShopManager::PlaceRecommendedProductView(_defeatView->ChapterPackRTF());
    SafeReviveView().Hide();
    // The player is not reset yet; that waits for Die, which the view calls through the callback
    // given to it in _Init.
    _defeatView->Show();
    EventCollector::AddEventCount(EGlobalEventType::Defeat, 1);
}

void GameManagerState_Fail::Die() {
    _defeatView->Hide();
    _viewParentTf->GetObject().SetActive(false);
    ResetPlayerAfterDie();
    Field->EnemyManager->RestoreAllEnemys();
    ChangeState(GameManagerStateType::InGame);
}

void GameManagerState_Fail::ResetPlayerAfterDie() const {
    // Only the meat is lost; amber and gems in the cargo are left as they are.
    UserData::ClearCargo(ECurrencyType::Meat);
    Field->Player->SetAlive();
    // This move is what sets a defeat apart from Revive, which leaves the dinosaur where it fell.
    Field->Player->GetTransform().SetPosition(Field->StartTf()->Position());
    // Heard only at the next physics step, leaving an arena would send the camera crawling across the whole map.
    BossArea::SetIsEnter(false);
    Field->ZoneManager->EnableFirstZone();
    // Comes after the move, so that the formation is reset with the player already at the start.
    Field->AllyUnitManager->ResetFormation();
}

void GameManagerState_Fail::HideIngameView() const {
    Field->UIManager->Hide_TopView();
    Field->UIManager->Hide_MiddleUIView();
    Field->UIManager->Hide_BottomUIView();
    // Whatever is hidden here must be shown again in ShowIngameView, or it stays hidden once play
    // resumes.
    SetOverlaysVisible(false);
}

void GameManagerState_Fail::ShowIngameView() const {
    Field->UIManager->Show_TopView();
    Field->UIManager->Show_MiddleUIView();
    Field->UIManager->Show_BottomUIView();
    SetOverlaysVisible(true);
}

}  // namespace Tarnwick
