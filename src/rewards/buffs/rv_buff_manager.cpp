/*
 * Turns the rows of the configured group into a sorted list of offers and hands that list to three
 * views: the in-game button, the popup and the effect. `Init` builds the list and the button view,
 * while the other two are created when first needed. An offer leads to `RewardBuffManager`, either
 * directly or through a video, and the change event comes back to `RefreshView`, which updates the
 * button and an existing popup.
 */
#include "rewards/buffs/rv_buff_manager.h"

#include <map>

#include "data/records/remote_config.h"
#include "data/records/reward_records.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "rewards/buffs/views/buff_tutorial.h"
#include "rewards/buffs/views/ingame_rv_buff_view.h"
#include "rewards/buffs/views/rv_buff_effect_view.h"
#include "rewards/buffs/views/rv_buff_popup_view.h"
#include "rewards/reward_video.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("RVBuffManager", "#6b8e23");
constexpr const char* NO_INGAME_VIEW = "[RVBuffManager] _ingameView is null.";

struct RVBuffState {
    bool isInited = false;
    Ref<IngameRVBuffView> ingameView;
    Ref<RVBuffPopupView> popupView;
    Ref<RVBuffEffectView> effectView;
    std::vector<RVBuffInst> rvBuffListInOrder;
};

RVBuffState& State() {
    return Global<RVBuffState>();
}

template <class View>
View* CreateView(const char* path, Transform* parent, Quillane::LogText<0> error) {
    // A missing template is logged and gives null, which the callers have to check.
    const View* prefab = Resources::LoadTemplate<View>(path);
    if (!prefab) LOG.Error(error);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

std::vector<RVBuffInst> CreateOffers(const Rows<BuffRVData>& rows) {
    // The map does the sorting: rows with orders 3, 1 and 2 come out as 1, 2, 3. If two rows share
    // an order, the first one is kept.
    std::map<int, RVBuffInst> byOrder;
    for (const BuffRVData* row : rows) {
        // `RewardBuffManager::Init` must have run, or no id is found and the list stays empty.
        if (const IRewardBuff* buff = RewardBuffManager::GetRewardBuff(row->reward_value)) {
            byOrder.try_emplace(row->order, row->name, *buff);
        } else {
            LOG.Error("RewardBuffInst is null. (id: {0})", row->reward_value);
        }
    }
    std::vector<RVBuffInst> offers;
    for (const auto& [order, offer] : byOrder) offers.push_back(offer);
    return offers;
}

ERewardedPlacement PlacementOf(ERewardBuffType type) {
    switch (type) {
        case ERewardBuffType::MeatAmount: return ERewardedPlacement::MeatBoostRV;
        case ERewardBuffType::AttackDamage: return ERewardedPlacement::AttackBoostRV;
        case ERewardBuffType::Exp: return ERewardedPlacement::ExpBoostRV;
        // Other kinds still get a placement, so a video can be requested for them too.
        default: return ERewardedPlacement::UnknownBuffRV;
    }
}

void PlayRV(int buffId) {
    if (!RewardVideo::CheckReady()) return;
    // The buff starts in the callback, not here, and the callback holds its own copy of the id, so
    // it can run after this function has returned. The id must be one that `RewardBuffManager`
    // knows, as is the case for each offer in the list.
    RewardVideo::Play(PlacementOf(RewardBuffManager::GetRewardBuff(buffId)->BuffType()), [buffId] {
        RewardBuffManager::ActivateBuff(buffId);
        AudioHelper::PlaySFX(AudioName::Heal_3);
    });
}

void ShowPopupView() {
    // Refers to the stored field, so a popup made here is reused next time. If creation fails the
    // field stays empty, and the next call tries again.
    Ref<RVBuffPopupView>& popup = State().popupView;
    if (!popup) {
        popup = CreateView<RVBuffPopupView>(RVBuffManager::RV_BUFF_POPUP_VIEW_PATH, nullptr,
                                            "경로RVBuff/RVBuffPopupView가 유효하지 않습니다.");
        if (!popup) return;
        popup->Init(State().rvBuffListInOrder, &RewardBuffManager::ActivateBuff, &PlayRV);
    }
    popup->Show();
}

void CreateIngameView() {
    const SceneObject* parent = Scene::Find(RVBuffManager::VIEW_PARENT_TF_PATH_IN_SCENE);
    // A canvas is made from the template only when the scene has none. If that fails too, `parent`
    // is still null and the check below gives up.
    if (!parent) {
        const SceneObject* canvas = Resources::LoadTemplate(RVBuffManager::VIEW_PARENT_TF_LOAD_PATH);
        if (canvas) parent = Instantiate(*canvas);
    }
    if (!parent) {
        LOG.Error("경로UI/RootUI/TopUIView가 유효하지 않습니다.");
        return;
    }
    Ref<IngameRVBuffView>& view = State().ingameView;
    view = CreateView<IngameRVBuffView>(RVBuffManager::INGAME_RV_BUFF_VIEW_PATH, &parent->GetTransform(),
                                        "경로RVBuff/IngameRVBuffView가 유효하지 않습니다.");
    if (view) view->Init(State().rvBuffListInOrder, &ShowPopupView);
}

/// Made on first use.
RVBuffEffectView* EffectView() {
    Ref<RVBuffEffectView>& view = State().effectView;
    if (!view) {
        view = CreateView<RVBuffEffectView>(RVBuffManager::RV_BUFF_EFFECT_VIEW_PATH, nullptr,
                                            "경로RVBuff/RVBuffEffectView가 유효하지 않습니다.");
        // Set up once, at creation, with the offers as they stand then, so the list should be
        // built before the first call.
        if (view) view->Init(State().rvBuffListInOrder);
    }
    return view;
}

IngameRVBuffView* IngameViewOrWarn() {
    if (!State().ingameView) Log::Warning(NO_INGAME_VIEW);
    return State().ingameView;
}

// Runs after each buff change. The popup may not have been opened yet, so its absence is normal,
// whereas a missing in-game view is logged as an error.
void RefreshView(const IRewardBuff&) {
    const RVBuffState& state = State();
    if (!state.ingameView) {
        Log::Error(NO_INGAME_VIEW);
        return;
    }
    state.ingameView->Refresh();
    if (state.popupView) state.popupView->Refresh();
}

}  // namespace

void RVBuffManager::Init() {
    RVBuffState& state = State();
    if (state.isInited) return;
    const auto* rows =
        BuffRVData::GetBuffRVDatasByGroup(StringExtension::RemoteConfigToInt(RemoteConfig::BUFF_RV_GROUP));
    // Leaves before anything is registered and with `isInited` still false, so a later call can
    // try again without adding the listener twice.
    if (!rows || rows->empty()) {
        LOG.Error("BuffRVDatas is null or empty.");
        return;
    }
    // The list comes first because the in-game view receives it when it is created.
    state.rvBuffListInOrder = CreateOffers(*rows);
    RegisterOnChangeBuffCallBack(&RefreshView);
    CreateIngameView();
    state.isInited = true;
}

const std::vector<RVBuffInst>& RVBuffManager::RVBuffInsts() {
    return State().rvBuffListInOrder;
}

void RVBuffManager::RegisterOnChangeBuffCallBack(RewardBuffManager::Listener listener) {
    RewardBuffManager::RegisterOnChangeBuffCallBack(std::move(listener));
}

void RVBuffManager::UnregisterOnChangeBuffCallBack(const RewardBuffManager::Listener& listener) {
    RewardBuffManager::UnregisterOnChangeBuffCallBack(listener);
}

void RVBuffManager::SetEffectTf(Transform* target) {
    // Checked first, so that a null target does not create the effect view.
    if (!target) return;
    if (RVBuffEffectView* view = EffectView()) view->SetParent(*target);
}

void RVBuffManager::SetEffectScale(float scale) {
    // Creates the view if need be, so a scale can be set before a target.
    if (RVBuffEffectView* view = EffectView()) view->SetScale(scale);
}

void RVBuffManager::SetActiveEnterBtn(bool isActive) {
    LOG.Log("isActive({0})", isActive);
    if (!State().isInited) {
        LOG.Error("초기화되지 않은 상태입니다.");
        return;
    }
    // The view can be missing even after `Init`, which sets its flag whether or not the view could
    // be made.
    IngameRVBuffView* view = IngameViewOrWarn();
    if (!view) return;
    if (!isActive) {
        view->HideBuffButton();
        return;
    }
    // Shown before the tutorial is considered, so onboarding starts with the button already
    // requested.
    view->ShowBuffButton();
    LOG.Log("activateBuffCount({0})", EventCollector::GetEventCount(EGlobalEventType::ActivateBuff));
    if (BuffTutorial::IsDue()) {
        LOG.Log("온보딩 할 시간이다.");
        view->StartOnboarding();
    }
}

RectTransform* RVBuffManager::GetEnterBtnRectTransform() {
    if (!State().isInited) {
        Log::Error("[RVBuffManager - GetEnterBtnRectTransform] 초기화되지 않은 상태입니다.");
        return nullptr;
    }
    const IngameRVBuffView* view = IngameViewOrWarn();
    // Also null, with a warning, when the in-game view could not be created.
    return view ? view->ButtonRect() : nullptr;
}

void RVBuffManager::ShowButtonRoot() {
    // Needs no check of `isInited`: before `Init` there is no view, so the call only logs a
    // warning.
    if (IngameRVBuffView* view = IngameViewOrWarn()) view->ShowRoot();
}

void RVBuffManager::HideButtonRoot() {
    if (IngameRVBuffView* view = IngameViewOrWarn()) view->HideRoot();
}

}  // namespace Tarnwick
