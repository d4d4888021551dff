/*
 * Turns an opened box into rewards. `ShowPopupView` either shows the popup, whose answer arrives
 * in `SpendBoxReward`, or pays the base group directly. The extra group waits for the video's
 * result, and both routes lead to `Finish`, which grants the group and starts the closing.
 * `_popupBox` and `_isShowPopup` record which box holds the popup until `OnBoxRemoved` clears it.
 */
#include "world/treasure/treasure_box_payout.h"

#include "app/ads/ads_helper.h"
#include "app/analytics/analytics_helper.h"
#include "characters/character_base.h"
#include "characters/items/drop_item_emitter.h"
#include "data/kinds/drop_item_info.h"
#include "data/kinds/reward_type.h"
#include "data/records/treasure_box_records.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/reward.h"
#include "session/progress/user_data.h"
#include "session/screen_manager.h"
#include "world/treasure/treasure_box_life_cycle_manager.h"
#include "world/treasure/treasure_box_object.h"
#include "world/treasure/treasure_box_popup_view.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Vector3 ITEM_DROP_POS_OFFSET{0, 3, 0};
constexpr float ITEM_DROP_FORCE_FACTOR = 25.0f;
constexpr float DONT_DESTROY_TIME = -1.0f;

// Grants one entry of a group; a kind other than these two gives nothing. Currency is added even
// without a main camera, and only the screen position is then left unset.
void SpendReward(const TreasureBoxRewardData& reward, Vector3 boxPosition) {
    const auto kind = static_cast<ERewardType>(reward.reward_type);
    if (kind == ERewardType::Currency) {
        const auto currency = static_cast<ECurrencyType>(reward.item_id);
        if (const Camera* camera = Camera::Main()) {
            Reward::SetUHDSpreadPos(currency, Vector2(camera->WorldToScreenPoint(boxPosition)));
        }
        CurrencyManager::AddCurrencyAmount(currency, reward.reward_value);
    } else if (kind == ERewardType::DropItem) {
        const auto type = static_cast<EDropItemType>(reward.item_id);
        const DropItemInfo drop(type, reward.reward_value, {{type, EDropItemSize::Small, reward.reward_value}});
        DropItemEmitter::EmitItemAsCornShape(drop, boxPosition + ITEM_DROP_POS_OFFSET, ITEM_DROP_FORCE_FACTOR,
                                             DONT_DESTROY_TIME);
    }
}

void SendTreasureBoxAnalytics(EConditionType boxType, bool showRV) {
    const int openCount = EventCollector::GetEventCountWithParam(EGlobalEventType::OpenBox, static_cast<int>(boxType));
    AnalyticsHelper::SendTreasureBoxStatus(UserData::Level(), EnumName(boxType), openCount, showRV);
}

}  // namespace

void TreasureBoxPayout::Init(TreasureBoxPopupView* view, std::function<void(bool)> onShowPopupAction,
                             PayingCallback onPaying) {
    _view = view;
    _onShowPopupAction = std::move(onShowPopupAction);
    _onPaying = std::move(onPaying);
    if (view) view->GetObject().SetActive(false);
}

bool TreasureBoxPayout::CanOpen() const {
    return !_isShowPopup && !ScreenManager::IsPlaying();
}

void TreasureBoxPayout::ShowPopupView(const TempBoxData& record) {
    // A hidden box doesn't try the popup at all. For the others a popup that can't be shown means
    // the base group is paid at once, so the box still closes.
    if (record.Condition == EConditionType::Hidden || !TryShowPopup(record)) SpendBoxReward(false, record);
}

bool TreasureBoxPayout::TryShowPopup(const TempBoxData& record) {
    // A negative `ex_reward_group` marks a box with no extra reward to offer, which therefore
    // needs no popup.
    if (!_view || record.BoxData->ex_reward_group < 0) return false;
    const auto* visual = TreasureBoxVisualCategory::TryGetVisualPath(record.BoxData->box_visual_category);
    if (!visual) return false;

    const auto onActivated = [this] { SetJoystick(false); };
    const auto onChosen = [this, record](bool isExReward) { SpendBoxReward(isExReward, record); };
    _view->GetObject().SetActive(true);
    if (!_view->ShowPopup(record.Condition, *record.BoxData, visual->thumbnail_path, onActivated, onChosen)) {
        _view->ClosePopup();
        return false;
    }
    // The state is taken only once the popup has accepted its data, so the returns above have
    // nothing to undo. The joystick goes off later, when the popup becomes visible and calls
    // `onActivated`.
    _popupBox = record.Box;
    _isShowPopup = _isBattlePaused = true;
    CharacterBase::SetCanDamage(false);
    TreasureBoxLifeCycleManager::PauseTime(record.BoxID, true);
    return true;
}

void TreasureBoxPayout::SpendBoxReward(bool isExReward, const TempBoxData& record) {
    // Comes before the test of the box, so the joystick returns on every path through here.
    SetJoystick(true);
    if (!record.Box) {
        Log::Error("[TreasureBoxManager.SpendBoxReward] boxObj가 null입니다.");
        OnBoxRemoved(record);
        return;
    }
    // Counted before the analytics read the total, so the number sent includes this box.
    EventCollector::AddEventCount(EGlobalEventType::OpenBox, 1, static_cast<int>(record.Condition));
    SendTreasureBoxAnalytics(record.Condition, isExReward);
    _onPaying(record.BoxID);
    if (!isExReward) {
        Finish(record, record.BoxData->base_reward_group);
        return;
    }
    // The record is copied because the result arrives after this call has returned. A video that
    // earns nothing passes no group, and the box then closes without paying.
    const auto onVideoDone = [this, record](bool isEarned) {
        Finish(record, isEarned ? std::optional(record.BoxData->ex_reward_group) : std::nullopt);
    };
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::TreasureBoxRV, WhileAlive(this, onVideoDone));
}

void TreasureBoxPayout::Finish(const TempBoxData& record, std::optional<int> rewardGroup) {
    // Comes before the test of the box, so damage is switched back on even if the object has gone
    // in the meantime.
    if (OwnsPopup(record)) ResumeBattle();
    if (!record.Box) return;
    if (const auto* rewards = rewardGroup ? TreasureBoxRewardData::TryGetRewardList(*rewardGroup) : nullptr) {
        for (const TreasureBoxRewardData* reward : *rewards)
            SpendReward(*reward, record.Box->GetTransform().Position());
    }
    // The timer runs again while the box closes. If a field box's time ends now, the expiry calls
    // `CloseBox` a second time, which does nothing.
    TreasureBoxLifeCycleManager::PauseTime(record.BoxID, false);
    record.Box->CloseBox();
}

void TreasureBoxPayout::OnBoxRemoved(const TempBoxData& record) {
    if (!OwnsPopup(record)) return;
    _isShowPopup = false;
    if (_view) _view->ClosePopup();
    SetJoystick(true);
    ResumeBattle();
}

// These two undo only what the popup did, since by then another screen may want the same things off.
void TreasureBoxPayout::SetJoystick(bool isEnabled) {
    // The callback is called only on a real change. With the joystick on, `true` finds the flag
    // false and does nothing, while `false` sets the flag and calls. The next `true` finds the
    // flag set, clears it and calls once more.
    if (std::exchange(_isJoystickOff, !isEnabled) == isEnabled && _onShowPopupAction) _onShowPopupAction(isEnabled);
}

void TreasureBoxPayout::ResumeBattle() {
    if (std::exchange(_isBattlePaused, false)) CharacterBase::SetCanDamage(true);
}

}  // namespace Tarnwick
