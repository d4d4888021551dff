/*
 * Owns the button instances and takes them from locked, through presented, to shown. `Init` builds
 * them from the table, restores their flags and creates the canvas. A caller then fetches the due
 * buttons with `TryGetPlayList` and gives them to `Play`, which reserves a turn with the screen
 * manager. In that turn `Co_Play` runs them one after another, and a finished flight comes back to
 * `OnCompleteCinematic`, which records it. The static methods share one global `State`.
 */
#include "ui/side_buttons/ingame_button_manager.h"

#include <memory>

#include "app/app.h"
#include "data/records/world_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "session/screen_manager.h"
#include "ui/side_buttons/ingame_buttons_canvas.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("IngameButtonManager", "#ff69b4");

struct State {
    bool isInited = false;
    Ref<IngameButtonsCanvas> canvas;
    std::vector<std::unique_ptr<IngameButtonInst>> buttons;  ///< In the table's order.
};

// The parameters are taken by value because they must live in the coroutine's frame: `Play` has
// long returned while this waits. Both callbacks run after the loop even if its entries were all
// skipped, so the screen manager still gets its signal.
Routine Co_Play(std::vector<Ref<IIngameButtonInst>> playList, std::function<void()> doneCallback,
                std::function<void()> screenCallback) {
    const Ref<IngameButtonsCanvas> canvas = Global<State>().canvas;
    for (const auto& inst : playList) {
        // A button is listed again if the player comes by while its presentation is still queued.
        if (!canvas || !inst || inst->IsPlayedCinematic()) continue;
        canvas->Play(inst);
        while (canvas && canvas->IsPlayingCinematic()) co_await NextFrame();
    }
    if (doneCallback) doneCallback();
    screenCallback();
}

}  // namespace

void IngameButtonManager::Init(const ContextDict& contextDict) {
    State& state = Global<State>();
    if (state.isInited) return LOG.Log("이미 초기화된 상태입니다.");
    if (!DataBase::Initialized()) return LOG.Error("Quillane.Statics.DataBase가 초기화되지 않았습니다.");
    Load(contextDict);
    // Both conditions count: an unlocked button whose presentation is still due stays hidden until
    // its icon has landed. The flags come from the save, so `Load` has to run first.
    for (const auto& inst : state.buttons) inst->SetActiveButton(inst->CheckUnlocked() && inst->IsPlayedCinematic());
    CreateCanvas();
    state.isInited = true;
    LOG.End();
}

void IngameButtonManager::Save() {
    Json save = Json::Object();
    // Keyed by row ID rather than by position, so reordering the table does not mix up the flags.
    for (const auto& inst : Global<State>().buttons) save.Set(std::to_string(inst->ID()), inst->Save());
    FileSaveUtil::Save(FILE_NAME, save.ToString(), UseEncode, UseEncode);
}

bool IngameButtonManager::TryGetPlayList(PlayList& playList) {
    playList.clear();
    for (const auto& inst : Global<State>().buttons) {
        // The list only borrows these pointers; the instances stay owned by `State`.
        if (inst->CheckUnlocked() && !inst->IsPlayedCinematic()) playList.push_back(inst.get());
    }
    return !playList.empty();
}

void IngameButtonManager::Play(const PlayList& playList, std::function<void()> doneCallback) {
    const State& state = Global<State>();
    if (!state.isInited) return LOG.Error("아직 초기화되지 않았습니다.");
    if (!state.canvas) return;
    if (state.canvas->IsPlayingCinematic()) return LOG.Log("연출 재생중입니다.");
    if (playList.empty()) return LOG.Log("재생할 연출이 없습니다.");

    const std::vector<Ref<IIngameButtonInst>> queued(playList.begin(), playList.end());
    ScreenManager::ReserveDirecting([queued, doneCallback](std::function<void()> screenCallback) {
        App::Coroutine(Co_Play(queued, doneCallback, std::move(screenCallback)));
    });
    Save();
    LOG.End();
}

void IngameButtonManager::Load(const ContextDict& contextDict) {
    auto& buttons = Global<State>().buttons;
    if (const auto* rows = IngameButtonData::GetDatas()) {
        for (const IngameButtonData* row : *rows) {
            const auto context = contextDict.find(row->ButtonType());
            if (context == contextDict.end()) {
                return LOG.Error("contextDict에 key가 buttonType({0})인 요소가 존재하지 않습니다.", row->ButtonType());
            }
            buttons.push_back(std::make_unique<IngameButtonInst>(row, context->second));
        }
    }
    // The instances exist by now, so with no save or an unreadable one they simply keep their
    // flags at false, and unlocked buttons are due for presentation.
    const std::string text = FileSaveUtil::Load(FILE_NAME, UseEncode, UseEncode);
    if (text.empty()) return LOG.End("lb_btn_acs.json을 발견하지 못했습니다.");
    const Json save = Json::Parse(text);
    if (!save) return LOG.End("json 파싱에 실패했습니다. ");
    for (const auto& inst : buttons) inst->Load(save[std::to_string(inst->ID())]);
}

void IngameButtonManager::CreateCanvas() {
    auto& canvas = Global<State>().canvas;
    canvas = ObjectUtil::LoadAndInstantiate<IngameButtonsCanvas>(CANVAS_PATH, nullptr);
    if (!canvas)
        return LOG.GetFuncPrinter("Init").Error("유효하지 않은 경로(IngameButton/IngameButtonsCanvas) 입니다.");
    // `Init` creates the canvas only once, so it has to outlive the scene it was made in.
    Scene::KeepAcrossLoads(canvas->GetObject());
    canvas->Init(nullptr, &OnCompleteCinematic);
}

void IngameButtonManager::OnCompleteCinematic(IIngameButtonInst* iInst) {
    auto* inst = dynamic_cast<IngameButtonInst*>(iInst);
    // `Stop` completes with null, which the cast passes on as null. A presentation that was broken
    // off is therefore not recorded and stays due.
    if (!inst) return;
    LOG.Call("SetPlayedCinematic");
    inst->SetPlayedCinematic(true);
    inst->SetActiveButton(true);
    Save();
}

}  // namespace Tarnwick
