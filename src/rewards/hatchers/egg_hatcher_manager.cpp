/*
 * Collects the hatchers, relays their global events as one "all full" report, and runs the paid
 * skips. Entering a hatcher makes it the current one, and the popups and purchases act on that one
 * until the dinosaur leaves. The skip options are shared by all hatchers: while the popup is
 * shown, they listen to the current hatcher's countdown to renew their prices. A purchase goes
 * from the popup's button through `TrySkip`, which takes gems or plays a video, to
 * `TryGetSkipReward`, which changes the countdown and notes the amount for the analytics.
 */
#include "rewards/hatchers/egg_hatcher_manager.h"

#include "app/analytics/analytics_helper.h"
#include "data/kinds/egg_type.h"
#include "data/records/gacha_records.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "rewards/hatchers/egg_hatching_skip_inst.h"
#include "rewards/hatchers/views/egg_hatching_popup_view.h"
#include "rewards/hatchers/views/egg_prob_popup_view.h"
#include "rewards/reward_video.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("EggHatcherManager", "#f0c674");

struct HatcherReport {
    Event<bool> onCheckHatchingAll;
};

// Gives null after logging the error, so callers have to check the result; as they keep no view
// then, the next request tries to load it again.
template <class View>
View* CreatePopup(const char* path, Quillane::LogText<0> error) {
    View* view = ObjectUtil::LoadAndInstantiate<View>(path, nullptr);
    if (!view) LOG.Error(error);
    return view;
}

}  // namespace

Event<bool>& EggHatcherManager::OnCheckHatchingAll() {
    return Global<HatcherReport>().onCheckHatchingAll;
}

EggHatcherManager::EggHatcherManager() = default;
EggHatcherManager::~EggHatcherManager() = default;

void EggHatcherManager::Init() {
    // Sorts the hatchers by unlock order. Those that share a number are reported, yet both are
    // kept, which a plain map would not do.
    std::multimap<int, EggHatcher*> byOrder;
    for (EggHatcher* hatcher : Scene::FindAll<EggHatcher>()) {
        if (byOrder.contains(hatcher->UnlockOrder())) LOG.Error("중복되는 둥지들이 존재합니다. ");
        byOrder.emplace(hatcher->UnlockOrder(), hatcher);
    }
    if (byOrder.empty()) {
        Log::Error("[EggHatcherManager] 필드에 Egg Hatcher가 없습니다.");
        // Nothing has been subscribed at this point, so a hatcher that is activated later is not
        // adopted either.
        return;
    }
    // Adopted before the subscriptions below: eggs restored here raise `OnHatchStart` unheard, and
    // the single `Report` at the end covers them all.
    for (const auto& [order, hatcher] : byOrder) Adopt(hatcher);

    // The function is stored globally and may be called after this manager is gone; it then
    // answers false.
    EggHatcher::IsOthersOpening() = [self = Ref(this)] { return self && self->IsOpeningEgg(); };
    EggHatcher::OnHatchStart().Add(this, &EggHatcherManager::Report);
    EggHatcher::OnHatchDone().Add(this, &EggHatcherManager::OnHatchDone);
    EggHatcher::OnInit().Add(this, &EggHatcherManager::OnInitHatcher);
    Report();
}

void EggHatcherManager::Save() const {
    for (const EggHatcher* hatcher : _hatchers) {
        if (hatcher) hatcher->Save();
    }
}

bool EggHatcherManager::CheckIsHatchingAll() const {
    // Hatchers that are gone or inactive don't count. With two active hatchers holding eggs and a
    // third one inactive and empty, the answer is true; it is also true when none is active.
    return std::ranges::none_of(_hatchers, [](const EggHatcher* hatcher) {
        return hatcher && hatcher->GetObject().IsActiveInScene() && !hatcher->HasEgg();
    });
}

bool EggHatcherManager::IsOpeningEgg() const {
    return std::ranges::any_of(_hatchers, [](const EggHatcher* hatcher) { return hatcher && hatcher->IsOpeningEgg(); });
}

void EggHatcherManager::Adopt(EggHatcher* hatcher) {
    // Loads the save before the hatcher joins the list, so a report raised by the restored egg
    // does not include this hatcher yet. `OnInitHatcher` therefore reports once more afterwards.
    hatcher->Init();
    hatcher->OnEnterSpecificHatcher.Add(this, &EggHatcherManager::OnEnterHatcher);
    hatcher->OnExitSpecificHatcher.Add(this, &EggHatcherManager::OnExitHatcher);
    _hatchers.emplace_back(hatcher);
}

void EggHatcherManager::OnInitHatcher(EggHatcher* hatcher) {
    Adopt(hatcher);
    Report();
}

void EggHatcherManager::OnHatchDone(EggHatcher* hatcher) {
    Report();
    // Takes the sums out and leaves an empty map, so the hatcher's next egg starts from nothing. A
    // currency that was not used reads as 0 below, because `operator[]` inserts a zero.
    std::map<ECurrencyType, int> spent = std::exchange(_spentOnSkips[hatcher], {});
    AnalyticsHelper::SendEggOpenStatus(UserData::Level(), EventCollector::GetEventCount(EGlobalEventType::OpenFieldEgg),
                                       EnumName(static_cast<EEggType>(hatcher->HatchedEggId())),
                                       spent[ECurrencyType::Ads], spent[ECurrencyType::Gem]);
}

void EggHatcherManager::Report() const {
    OnCheckHatchingAll().Raise(CheckIsHatchingAll());
}

void EggHatcherManager::OnEnterHatcher(EggHatcher* hatcher) {
    // One hatcher at a time is current; a second one is ignored until the first has been left.
    if (_currStayingEggHatcher) {
        LOG.Warning("Entered {0} while still in another hatcher.", hatcher->GetObject().Name());
        return;
    }
    _currStayingEggHatcher = hatcher;
    hatcher->OnFinishTime.Add(this, &EggHatcherManager::HideHatchingPopupView);
    // An egg on its way to being ready gets the popup at once. For an empty, ready or opening
    // hatcher, the popup waits until an egg lands during this stay.
    if (hatcher->HasEgg() && !hatcher->IsReadyHatch() && !hatcher->IsOpeningEgg()) {
        ShowHatchingPopupView(hatcher);
    } else {
        hatcher->OnFinishReceivingEgg.Add(this, &EggHatcherManager::ShowHatchingPopupView);
    }
}

void EggHatcherManager::OnExitHatcher(EggHatcher* hatcher) {
    if (_currStayingEggHatcher != hatcher) {
        LOG.Warning("Left {0} without having entered it.", hatcher->GetObject().Name());
        return;
    }
    HideHatchingPopupView(hatcher);
    // The listeners added on entry have to go, or an egg landing or becoming ready after the exit
    // would still drive the popup.
    hatcher->OnFinishReceivingEgg.Remove(this, &EggHatcherManager::ShowHatchingPopupView);
    hatcher->OnFinishTime.Remove(this, &EggHatcherManager::HideHatchingPopupView);
    _currStayingEggHatcher = nullptr;
}

void EggHatcherManager::ShowHatchingPopupView(EggHatcher* hatcher) {
    const auto eggType = EnumFromNumber<EEggType>(hatcher->EggId());
    // The tutorial egg gets no popup, and so no skips are offered for it.
    if (eggType == EEggType::Tutorial) return;
    if (!eggType) {
        LOG.Warning("Egg {0} is of no known kind.", hatcher->EggId());
        return;
    }
    if (!_hatchingPopupView && !CreateHatchingPopupView()) return;
    for (const auto& option : _skipOptions) {
        // Lets the prices that are not fixed follow the countdown of this hatcher.
        hatcher->OnUpdateTime.AddOnce(option.get(), &EggHatchingSkipInst::UpdateCost);
    }
    _hatchingPopupView->Show(hatcher->EggId(), hatcher->GetTransform());
}

void EggHatcherManager::HideHatchingPopupView(EggHatcher* hatcher) {
    if (!_hatchingPopupView) return;
    for (const auto& option : _skipOptions) {
        hatcher->OnUpdateTime.Remove(option.get(), &EggHatchingSkipInst::UpdateCost);
    }
    _hatchingPopupView->Hide();
}

bool EggHatcherManager::CreateHatchingPopupView() {
    _hatchingPopupView = CreatePopup<EggHatchingPopupView>(EGG_HATCHING_POPUP_VIEW_PATH,
                                                           "경로(EggHatcher/EggHatchingPopupView가 유효하지 않습니다.");
    if (!_hatchingPopupView) return false;
    // Built once and kept even if the view has to be created again. The buttons, the countdown
    // events and a running video refer to these objects, whose addresses stay put behind the
    // unique pointers.
    if (_skipOptions.empty()) {
        for (const EggHatchingSkipData* row : EggHatchingSkipData::Datas()) {
            _skipOptions.push_back(std::make_unique<EggHatchingSkipInst>(*row));
        }
    }
    _hatchingPopupView->Init(_skipOptions,
                             WhileAlive(this, [this](const EggHatchingSkipInst& option) { TrySkip(option); }),
                             WhileAlive(this, [this] { ShowEggProbPopupView(); }));
    return true;
}

void EggHatcherManager::ShowEggProbPopupView() {
    // A copy, because the popup's time callback may outlast the stay, when
    // `_currStayingEggHatcher` is already null. If the hatcher itself is gone, the callback gives
    // 0.
    const Ref<EggHatcher> hatcher = _currStayingEggHatcher;
    if (!hatcher) {
        LOG.Error("_currStayingEggHatcher is null.");
        return;
    }
    if (!_probPopupView) {
        _probPopupView = CreatePopup<EggProbPopupView>(EGG_PROB_POPUP_VIEW_PATH,
                                                       "경로(EggHatcher/EggProbPopupView가 유효하지 않습니다.");
        if (!_probPopupView) return;
        _probPopupView->Init();
        _probPopupView->Hide();
    }
    _probPopupView->Show(hatcher->EggId(), [hatcher] { return hatcher ? hatcher->GetCurrTime() : 0.0f; });
}

void EggHatcherManager::TrySkip(const EggHatchingSkipInst& option) {
    const Ref<EggHatcher> hatcher = _currStayingEggHatcher;
    if (!hatcher) {
        Log::Error("[EggHatcherManager.TryGetSkipReward] _currStayingEggHatcher is null.");
        return;
    }
    if (!hatcher->IsCountingDown()) return;

    // Fixed at the press: the price may go on changing during a video, but this amount is the one
    // recorded.
    const int cost = option.Cost();
    if (option.CurrencyType() == ECurrencyType::Gem) {
        if (CurrencyManager::GetCurrencyAmount(ECurrencyType::Gem) < cost) {
            SimpleToastMessage::Show("Not Enough Resources");
            return;
        }
        // The countdown was checked above, before the gems are taken. A balance equal to the cost
        // is enough and leaves 0.
        CurrencyManager::AddCurrencyAmount(ECurrencyType::Gem, -cost);
        TryGetSkipReward(hatcher, option, cost);
    } else if (option.CurrencyType() == ECurrencyType::Ads && RewardVideo::CheckReady()) {
        RewardVideo::Play(ERewardedPlacement::EggHatchingRV, WhileAlive(this, [this, hatcher, &option, cost] {
                              TryGetSkipReward(hatcher, option, cost);
                          }));
    }
}

void EggHatcherManager::TryGetSkipReward(EggHatcher* hatcher, const EggHatchingSkipInst& option, int cost) {
    // During a video the dinosaur may have left, and the countdown may have ended by itself.
    if (!hatcher || !hatcher->IsCountingDown()) return;
    if (option.IsOpenNow()) {
        // Makes the egg ready but does not open it; that follows from the dinosaur's presence in
        // the trigger.
        hatcher->SkipTimerAndHatch();
    } else {
        hatcher->ShortenHatchingTime(option.ShortenedSec());
    }
    _spentOnSkips[hatcher][option.CurrencyType()] += cost;
}

}  // namespace Tarnwick
