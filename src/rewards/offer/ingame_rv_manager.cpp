/*
 * Runs the in-game video offer from one global state that holds the canvas, the offer and the
 * reward group. ShowView creates what is missing, then starts the offer's timer and the canvas
 * animation; HideView stops both but keeps the objects for the next time. A press on the button
 * comes back through PlayRV, which withdraws the offer before the video starts and grants the
 * reward from the video's callback.
 */
#include "rewards/offer/ingame_rv_manager.h"

#include <optional>

#include "app/ads/ads_helper.h"
#include "data/records/remote_config.h"
#include "data/records/reward_records.h"
#include "data/statics/data_base.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "rewards/offer/ingame_rv_canvas.h"
#include "rewards/offer/reward_inst.h"
#include "rewards/reward_video.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "session/progress/level_data.h"
#include "session/progress/user_data.h"
#include "ui/counters/amber_hud.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/meat_hud.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("IngameRVManager", "acdb41");

struct IngameRVState {
    Ref<IngameRVCanvas> canvas;
    bool isVisibleView = false;
    std::optional<int> group;
    std::optional<RewardInst> offer;
};

IngameRVState& State() {
    return Global<IngameRVState>();
}

const IngameRVData* DrawReward() {
    std::optional<int>& group = State().group;
    // Read from the remote config at the first draw and then kept, so later draws use the same
    // group.
    if (!group) group = StringExtension::RemoteConfigToInt(RemoteConfig::INGAME_RV_GROUP);
    // Rounded up to a whole percent: a Percent of 0.421 becomes 43, while exactly 0 stays 0.
    const int expPercent = Math::CeilToInt(UserData::GetLevelData().Percent * 100.0f);
    return IngameRVData::GetRandomData(*group, UserData::Level(), expPercent);
}

// Creates the offer once. Its three durations are fixed at that moment, while DrawReward and the
// ad check are passed as functions and run again for each draw.
bool EnsureOffer() {
    if (State().offer) return true;
    if (!DataBase::Initialized()) {
        LOG.Error("The tables are not loaded yet.");
        return false;
    }
    State().offer.emplace(StringExtension::RemoteConfigToFloat(RemoteConfig::IG_RV_START_WAIT_DURATION),
                          StringExtension::RemoteConfigToFloat(RemoteConfig::IG_RV_WAIT_DURATION),
                          StringExtension::RemoteConfigToFloat(RemoteConfig::IG_RV_DURATION), &DrawReward,
                          &AdsHelper::RewardedVideo::IsAdReady);
    return true;
}

bool EnsureCanvas() {
    IngameRVState& state = State();
    if (state.canvas) return true;
    state.canvas = ObjectUtil::LoadAndInstantiate<IngameRVCanvas>(IngameRVManager::VIEW_PATH, nullptr);
    if (!state.canvas) {
        LOG.Error("There is no template at {0}.", IngameRVManager::VIEW_PATH);
        return false;
    }
    // Dereferences the offer, so EnsureOffer must have succeeded first. The canvas is bound to
    // this one offer object, which HideView therefore stops rather than destroys.
    state.canvas->Init(*state.offer, &IngameRVManager::PlayRV);
    return true;
}

ERewardedPlacement PlacementOf(ECurrencyType currency) {
    switch (currency) {
        case ECurrencyType::Meat: return ERewardedPlacement::MeatRV;
        case ECurrencyType::Amber: return ERewardedPlacement::AmberRV;
        default: return ERewardedPlacement::IngameRV;
    }
}

void Grant(ECurrencyType currency, int amount) {
    // All three counters are prepared whatever the currency, and before the amount is added.
    MeatHUD::EnableUseAbsorbFxAll(true);
    AmberHUD::EnableUseAbsorbFx(true);
    GemHUD::EnableUseAbsorbFx(true);
    MeatHUD::SetSpreadMiddlePosAll();
    AmberHUD::SetSpreadMiddlePos();
    GemHUD::SetSpreadMiddlePos();

    CurrencyManager::AddCurrencyAmount(currency, amount);
    EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(currency, false), amount,
                                  static_cast<int>(EGettingCurrencyMethod::RV));
}

}  // namespace

void IngameRVManager::ShowView() {
    IngameRVState& state = State();
    // The order of the checks matters: the offer has to exist before the canvas is bound to it. A
    // call while the view is visible changes nothing, so it does not restart the first wait.
    if (!EnsureOffer() || !EnsureCanvas() || state.isVisibleView) return;
    state.offer->StartTimer();
    state.canvas->Show();
    state.isVisibleView = true;
}

void IngameRVManager::HideView() {
    IngameRVState& state = State();
    if (!state.canvas || !state.isVisibleView) return;
    state.offer->StopTimer();
    state.canvas->Hide();
    state.isVisibleView = false;
}

bool IngameRVManager::IsVisibleView() {
    return State().isVisibleView;
}

void IngameRVManager::PlayRV(const IRewardInst& offer) {
    // If no video is ready, the offer is left as it is and can be pressed again.
    if (!offer.IsActive() || !RewardVideo::CheckReady()) return;
    // Read now: the next reward may be drawn while the video runs.
    const ECurrencyType currency = offer.RewardCurrencyType();
    const int amount = offer.RewardCurrenctAmount();
    if (State().offer) State().offer->ReceiveReward();
    // The lambda holds copies of currency and amount, so it does not depend on what the offer has
    // drawn by then.
    RewardVideo::Play(PlacementOf(currency), [currency, amount] { Grant(currency, amount); });
}

void IngameRVManager::DEV_GetRVReward(int multipleFactor) {
    const std::optional<RewardInst>& offer = State().offer;
    if (!offer || offer->RewardCurrencyType() == ECurrencyType::Unknown) return;
    CurrencyManager::AddCurrencyAmount(offer->RewardCurrencyType(), offer->RewardCurrenctAmount() * multipleFactor);
}

}  // namespace Tarnwick
