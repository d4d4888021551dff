/*
 * Moves the tutorial forward step by step around one shared state: the current step, the saved
 * progress, the view and a map from steps to handlers. `Init` loads the save and then registers
 * the handlers that show or hide messages; `AddAction` lets other code join in. `InvokeAction`
 * makes a step current, raises its handlers and then reports it to analytics. Steps are compared
 * by enum order, so one below the current step counts as passed. Progress is written only by
 * `Save`.
 */
#include "world/tutorial/onboarding_manager.h"

#include <map>
#include <optional>

#include "app/analytics/analytics_helper.h"
#include "engine/core/preferences.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "world/tutorial/onboarding_data.h"
#include "world/tutorial/onboarding_view.h"

namespace Tarnwick {
namespace {

using Engine::Ref;
using EFunnelStep = AnalyticsHelper::EFunnelStep;
using enum EOnboardingType;

constexpr Quillane::LogClassPrinter LOG("OnboardingManager", "#ffd700");

struct StepMessage {
    EOnboardingType step;
    const char* text;
};

constexpr StepMessage MESSAGES[] = {
    {Find_Nest, "Go Find your Nest"},
    {Find_NPC, "Look For Friendly Raptor"},
    {Egg_Start, "Look For Dinosaur Eggs"},
    {Egg_Bring, "Bring the Egg to your Nest"},
    {Egg_Wait, "Wait for it to Hatch"},
    {Ally_Start, "Enter the Cave"},
    {MainQuest, "Gather the Ancient Stone"},
    {SpecialAbility, "Find the Evolution Chamber"},
    // These empty the text before they hide it, so that nothing comes back when the message is made visible again.
    {Ally_End, ""},
    {MainQuest_Done, ""},
    {SpecialAbility_Done, ""},
};

// The first three have no entry in `MESSAGES`, so no empty text is set for them before the message
// is hidden.
constexpr EOnboardingType STEPS_THAT_HIDE_THE_MESSAGE[] = {Kill_Enemy, Return_Nest,    Egg_Hatch,
                                                           Ally_End,   MainQuest_Done, SpecialAbility_Done};

constexpr std::pair<EOnboardingType, EFunnelStep> FUNNEL[] = {
    {Find_NPC, EFunnelStep::tutorial1},          {Kill_Enemy, EFunnelStep::tutorial2},
    {Return_Nest, EFunnelStep::tutorial3},       {Return_Nest_Done, EFunnelStep::tutorial4},
    {MainAbility_Start, EFunnelStep::tutorial5}, {MainAbility_End, EFunnelStep::tutorial6},
    {Egg_Hatch_Done, EFunnelStep::tutorial7},    {Ally_Start, EFunnelStep::tutorial8},
    {Ally_SlotOpen, EFunnelStep::tutorial9},     {Ally_LevelUp, EFunnelStep::tutorial10},
    {Ally_End, EFunnelStep::tutorial11},
};

struct State {
    Ref<OnboardingView> view;
    std::optional<OnboardingData> data;
    std::optional<std::map<EOnboardingType, Engine::Event<>>> actions;
    // The live step. The copy inside `data` is brought up to date only in `Save`.
    EOnboardingType currType = Unknown;
    bool isInitialized = false;
};

State& GetState() {
    return Engine::Global<State>();
}

// A failed load is only logged: the steps still advance without a view, and the functions that
// need one do nothing or return null.
void CreateView() {
    Ref<OnboardingView>& view = GetState().view;
    if (view) return;
    view = Quillane::ObjectUtil::LoadAndInstantiate<OnboardingView>(OnboardingManager::VIEW_PATH, nullptr);
    if (!view) LOG.Error("경로(OnboardingView)가 유효하지 않습니다.");
}

void Load() {
    State& state = GetState();
    // `emplace` leaves a default `OnboardingData` in place even when loading fails, so `Save` and
    // `MarkDone` work on a first run too.
    if (state.data.emplace().TryLoad()) {
        state.currType = state.data->OnboardingType();
        LOG.Log("로드 성공. curType: {0}", state.currType);
    } else {
        LOG.Log("로드할 수 없었습니다.");
        state.currType = Find_Nest;
    }
}

void ShowMessage(const char* text) {
    if (const OnboardingView* view = GetState().view) view->Message()->Show(text);
}

void HideMessage() {
    OnboardingManager::SetMSGVisibility(false);
}

// Sets the flag in memory only; the file gets it at the next `Save`. From then on `InvokeAction`
// returns at its first check.
void MarkDone() {
    if (auto& data = GetState().data) data->SetIsOnboardingDone(true);
}

void AddOwnActions() {
    for (const StepMessage& message : MESSAGES) {
        // The handler keeps a reference to the table entry, which holds because `MESSAGES` has
        // static storage. Messages are added before the hiding handlers, so that `Ally_End`, which
        // is in both tables, empties its text first.
        OnboardingManager::AddAction(message.step, {&message, [&message] { ShowMessage(message.text); }});
    }
    for (const EOnboardingType step : STEPS_THAT_HIDE_THE_MESSAGE) OnboardingManager::AddAction(step, &HideMessage);
    OnboardingManager::AddAction(Done, &MarkDone);
}

/// Each funnel step goes out once per install, and none after a later one.
void SendFunnel(EOnboardingType type) {
    const auto* entry = std::ranges::find(FUNNEL, type, &std::pair<EOnboardingType, EFunnelStep>::first);
    if (entry == std::end(FUNNEL)) {
        LOG.Log("해당 타입 ({0})은 퍼널이 정의되어있지 않습니다.", type);
        return;
    }
    const int number = static_cast<int>(entry->second);
    // Compares numbers, so the values of `EFunnelStep` must rise in the order of the tutorial. The
    // mark is kept in the preferences, apart from the tutorial's save, so raising the current step
    // again sends nothing new.
    if (Engine::Preferences::GetInt(OnboardingManager::KEY_ONB_FUNNEL) >= number) return;
    AnalyticsHelper::SendFunnel(entry->second, true);
    Engine::Preferences::SetInt(OnboardingManager::KEY_ONB_FUNNEL, number);
    LOG.Log("Funnel send {0} {1}", type, entry->second);
}

}  // namespace

void OnboardingManager::Init() {
    State& state = GetState();
    if (state.isInitialized) return;
    CreateView();
    // Must come before the actions are added: `AddAction` drops handlers for steps below the
    // loaded one, and all of them while the map does not exist.
    Load();
    state.actions.emplace();
    AddOwnActions();
    state.isInitialized = true;
}

void OnboardingManager::Save() {
    State& state = GetState();
    // Before `Init` there is no data, and writing then would replace the saved step with
    // `Unknown`.
    if (!state.data) return;
    state.data->SetOnboardingType(state.currType);
    state.data->Save();
    LOG.Log("저장완료. curType: {0}", state.currType);
}

void OnboardingManager::Release() {
    State& state = GetState();
    Quillane::ObjectUtil::SafeDestroy(std::exchange(state.view, nullptr));
    state.data.reset();
    state.actions.reset();
}

void OnboardingManager::InvokeAction(EOnboardingType type) {
    State& state = GetState();
    if (state.data && state.data->IsOnboardingDone()) {
        LOG.Log("모든 온보딩을 완료 했습니다.");
        return;
    }
    // Only earlier steps are refused. The current one may be raised again, which is how
    // `InvokeActionByCurrType` resumes a loaded step; a later one may be jumped to, and those
    // between then count as passed.
    if (type < state.currType) {
        LOG.Log("이미 클리어한 온보딩입니다. type({0}) curType({1})", type, state.currType);
        return;
    }
    if (!state.actions) {
        LOG.Log("액션 딕셔너리가 null 입니다.");
        return;
    }

    // Set before the handlers run, so that one which calls `CurrType` or `Save` sees the new step.
    state.currType = type;
    if (const auto actions = state.actions->find(type); actions != state.actions->end()) {
        actions->second.Raise();
    } else {
        LOG.Log("해당 타입의 액션이 없습니다. type: {0}", type);
    }
    SendFunnel(type);
}

void OnboardingManager::InvokeActionByCurrType() {
    InvokeAction(CurrType());
}

void OnboardingManager::AddAction(EOnboardingType type, Engine::Handler<> action) {
    State& state = GetState();
    if (!state.actions || type < state.currType) return;
    (*state.actions)[type].Add(std::move(action));
    LOG.Log("액션 추가. type: {0}", type);
}

// The current step itself is not passed yet: during `Egg_Wait` this is false for `Egg_Wait`, until
// a later step is invoked or the whole tutorial is done.
bool OnboardingManager::IsPassCurrType(EOnboardingType type) {
    const auto& data = GetState().data;
    return (data && data->IsOnboardingDone()) || type < CurrType();
}

EOnboardingType OnboardingManager::CurrType() {
    return GetState().currType;
}

bool OnboardingManager::IsOnboardingDone() {
    // Loads the save on demand, so the answer does not depend on who called `Init` first.
    Init();
    const auto& data = GetState().data;
    return data && data->IsOnboardingDone();
}

// Null while there is no view, as with the three getters below, so callers must check, as
// `SetArrowVisibility` does.
Ref<OnboardingBlind> OnboardingManager::Blind() {
    return GetState().view ? GetState().view->Blind() : nullptr;
}

Ref<OnboardingGuideHands> OnboardingManager::GuideHands() {
    return GetState().view ? GetState().view->GuideHands() : nullptr;
}

Ref<OnboardingRayBlocker> OnboardingManager::RayBlocker() {
    return GetState().view ? GetState().view->RayBlocker() : nullptr;
}

Ref<OnboardingArrow> OnboardingManager::Arrow() {
    return GetState().view ? GetState().view->Arrow() : nullptr;
}

void OnboardingManager::SetMSGVisibility(bool isVisible) {
    const OnboardingView* view = GetState().view;
    if (!view) return;
    if (isVisible) {
        view->Message()->ShowWithoutTextModification();
    } else {
        view->Message()->Hide(true);
    }
}

void OnboardingManager::SetWolrdVisibility(bool isVisible) {
    if (OnboardingView* view = GetState().view) view->SetActiveWorld(isVisible);
}

void OnboardingManager::SetArrowVisibility(bool isVisible) {
    OnboardingArrow* arrow = Arrow();
    if (!arrow) return;
    if (isVisible) {
        arrow->Show();
    } else {
        arrow->Hide();
    }
}

}  // namespace Tarnwick
