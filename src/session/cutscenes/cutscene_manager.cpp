/*
 * Starts a cut-scene by id and clears it away when its timeline has ended. `_focusedCutscene`
 * doubles as the busy mark: it is set when the cut-scene is instantiated and emptied at the end,
 * so a request in between fails.
 */
#include "session/cutscenes/cutscene_manager.h"

#include "data/records/world_records.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "session/cutscenes/cutscene.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Vector3 _cutscenePlayPos{10000, 0, 10000};

}  // namespace

CutsceneEventType CutsceneManager::TryPlayCutscene(int id, std::function<void()> doneCallback) {
    Log::Info(Text::Format("play cutscene {0}", id));
    // Every check comes before any member is changed, so a refused request leaves a running
    // cut-scene and its callback as they were.
    if (_focusedCutscene) {
        Log::Info("[CutsceneManager] - [TryPlayCutscene] 재생 중인 컷신이 이미 존재합니다.");
        return CutsceneEventType::Fail;
    }
    const CutsceneData* data = CutsceneData::GetData(id);
    if (!data) {
        Log::Error("[CutsceneManager] - [TryPlayCutscene] 컷신 데이터가 존재하지 않습니다.");
        return CutsceneEventType::Fail;
    }
    const Cutscene* prefab = Resources::LoadTemplate<Cutscene>(data->cutscene_path);
    if (!prefab) {
        Log::Error("[CutsceneManager] - [TryPlayCutscene] " + data->cutscene_path + "에 컷신이 존재하지 않습니다.");
        return CutsceneEventType::Fail;
    }

    _focusedCutscene = Instantiate(*prefab, _cutscenePlayPos, Math::IDENTITY);
    _onPlayDoneCutscene = std::move(doneCallback);
    _focusedCutscene->PlayTimeline(WhileAlive(this, [this] { OnPlayDoneFocusedCutscene(); }));
    return CutsceneEventType::Success;
}

void CutsceneManager::OnPlayDoneFocusedCutscene() {
    Log::Info("Play Done Cutscene");
    Destroy(&std::exchange(_focusedCutscene, nullptr)->GetObject());
    // Both members are emptied before the callback runs, so it may start the next cut-scene: the
    // busy check passes, and the callback stored by that call is not lost.
    if (const auto done = std::exchange(_onPlayDoneCutscene, nullptr)) done();
}

}  // namespace Tarnwick
