/*
 * Keeps a completion record per tutorial stage in a save file of its own, and loads an overlay
 * whose widgets it hands out. Records and overlay sit in one `State`, which every public call
 * reaches through `ReadyState`, so callers need not call `Init` first. `Complete` changes a record
 * and writes the whole list back, while the widget getters share `WidgetOfView`, which copes with
 * a missing overlay.
 */
#include "world/tutorial/ally_onboarding_manager.h"

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_view.h"

namespace Tarnwick {
namespace {

using Engine::Json;
using Engine::Ref;
using Records = Engine::OrderedMap<int, AllyOnboardingData>;

constexpr Quillane::LogClassPrinter LOG("AllyOnboardingManager", "#ffd700");

constexpr std::string_view KEY_DICT = "dict";
constexpr std::string_view KEY_ID = "id";
constexpr std::string_view KEY_IS_COMPLETE = "is_cmpt";

Records Load() {
    // `Save` passes the same constant for both flags; the two sides must agree, or a written file
    // could not be read back.
    constexpr bool ENCODED = AllyOnboardingManager::UseEncode;
    const std::string text = Quillane::FileSaveUtil::Load(AllyOnboardingManager::FILE_NAME, ENCODED, ENCODED);
    if (text.empty()) {
        LOG.Warning("AllyOnboarding.json을 발견하지 못했습니다.");
        return {};
    }
    const Json json = Json::Parse(text);
    if (!json[KEY_DICT].IsArray()) {
        LOG.Error("The save holds no list named \"dict\".");
        return {};
    }

    Records records;
    for (const Json& node : json[KEY_DICT].Items()) {
        const AllyOnboardingData record(node);
        // `try_emplace` keeps the first record when the list repeats an id.
        records.try_emplace(record.ID(), record);
    }
    // Stages that the loaded list lacks are added as not complete; those it holds keep their
    // state, since `try_emplace` leaves an existing key alone.
    for (const auto& type : Engine::EnumMembers<EOnboardingType>()) {
        const int id = static_cast<int>(type.value);
        records.try_emplace(id, id, false);
    }
    return records;
}

struct State {
    Records records = Load();
    Ref<OnboardingView> view;
};

// The view is checked on every call, so a load that failed is tried again by the next one. The
// records are read only as the `State` is constructed.
State& ReadyState() {
    State& state = Engine::Global<State>();
    if (!state.view) {
        state.view = Quillane::ObjectUtil::LoadAndInstantiate<OnboardingView>(OnboardingManager::VIEW_PATH, nullptr);
        if (!state.view) LOG.Error("VIEW_PATH(OnboardingView)가 유효하지 않습니다.");
    }
    return state;
}

// Takes the getter as a member pointer, so that the check for an absent view is written once for
// all widgets.
template <class Widget>
Ref<Widget> WidgetOfView(Ref<Widget> (OnboardingView::*get)() const) {
    const OnboardingView* view = ReadyState().view;
    return view ? (view->*get)() : nullptr;
}

}  // namespace

void AllyOnboardingData::Load(const Json& node) {
    // An empty node leaves the defaults: id -1, not complete.
    if (!node) return;
    _id = node[KEY_ID].AsInt(-1);
    _isComplete = node[KEY_IS_COMPLETE].AsBool();
}

Json AllyOnboardingData::Save() const {
    return Json().Set(KEY_ID, _id).Set(KEY_IS_COMPLETE, _isComplete);
}

void AllyOnboardingManager::Init() {
    ReadyState();
}

void AllyOnboardingManager::Save() {
    Json list = Json::Array();
    for (const auto& [id, record] : ReadyState().records) list.Add(record.Save());
    Quillane::FileSaveUtil::Save(FILE_NAME, Json().Set(KEY_DICT, std::move(list)).ToString(), UseEncode, UseEncode);
}

void AllyOnboardingManager::Complete(int id) {
    // An id without a record gets one here, so completing a stage does not depend on what was
    // loaded.
    ReadyState().records.try_emplace(id, id, false).first->second.Complete();
    Save();
}

bool AllyOnboardingManager::IsComplete(int id) {
    const IAllyOnboardingData* record = GetData(id);
    return record && record->IsComplete();
}

const IAllyOnboardingData* AllyOnboardingManager::GetData(int id) {
    return ReadyState().records.TryGet(id);
}

Ref<OnboardingBlind> AllyOnboardingManager::Blind() {
    return WidgetOfView(&OnboardingView::Blind);
}

Ref<OnboardingGuideHands> AllyOnboardingManager::GuideHands() {
    return WidgetOfView(&OnboardingView::GuideHands);
}

Ref<OnboardingRayBlocker> AllyOnboardingManager::RayBlocker() {
    return WidgetOfView(&OnboardingView::RayBlocker);
}

Ref<OnboardingMessage> AllyOnboardingManager::Message() {
    return WidgetOfView(&OnboardingView::Message);
}

Ref<OnboardingArrow> AllyOnboardingManager::Arrow() {
    return WidgetOfView(&OnboardingView::Arrow);
}

}  // namespace Tarnwick
