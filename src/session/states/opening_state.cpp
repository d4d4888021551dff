/*
 * Leads into play, with the opening cut-scene in between on a first run. `_Init` reads a saved
 * flag, and `_Start` either goes straight to `InGame` or starts the cut-scene. In the second case
 * the end callback fades the screen out and only then changes state, handing on the result that
 * `_Start` has stored in `_cutscenePlayResult`. The flag is written once the cut-scene has been
 * tried, not when it has ended, so a run that is cut short does not show it again.
 */
#include "session/states/opening_state.h"

#include "data/records/remote_config.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "session/counters/event_collector.h"
#include "session/progress/user_data.h"
#include "ui/ui_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view FILE_NAME = "GameManagerState_Opening";
constexpr std::string_view KEY_IS_PLAYED = "opening_is_played";

}  // namespace

void GameManagerState_Opening::_Init(const std::any& initParam) {
    GameManagerState::_Init(initParam);
    Load();
}

void GameManagerState_Opening::_Start(GameManagerStateType, const std::any&) {
    if (_isPlayed) {
        // The flag is saved at once and the counters only later, so a first run that was killed has lost its count.
        if (UserData::Level() == 1 && EventCollector::GetEventCount(EGlobalEventType::LevelUp) == 0) {
            EventCollector::AddEventCount(EGlobalEventType::LevelUp, 1);
        }
        ChangeState(GameManagerStateType::InGame, CutsceneEventType::Fail);
        return;
    }
    // Leaving here keeps the flag unset, so the next run tries the cut-scene again.
    if (!HasField("[GameManagerState_Opening] - [_Start] Field이/가 null입니다.")) return;

    Field->UIManager->Hide_InGameView();
    const int id = StringExtension::RemoteConfigToInt(RemoteConfig::CUT_OP_ID);
    _cutscenePlayResult =
        Field->CutsceneManager->TryPlayCutscene(id, WhileAlive(this, [this] { OnPlayDoneOpenning(); }));
    if (_cutscenePlayResult == CutsceneEventType::Success) {
        Field->UIManager->EnableJoypad(false);
    } else {
        ChangeState(GameManagerStateType::InGame, CutsceneEventType::Fail);
    }

    // A cut-scene that could not start comes through here as well, so a failure is not tried again
    // on the next run.
    _isPlayed = true;
    Save();
    // The first level counts too, so that this counter always equals the player's level.
    EventCollector::AddEventCount(EGlobalEventType::LevelUp, 1);
    Log::Info("[GameManagerState_Opening] - [_Start] 완료");
}

void GameManagerState_Opening::OnPlayDoneOpenning() {
    Log::Info("Play Done Opening");
    Field->UIManager->FadeOut(
        true, WhileAlive(this, [this] { ChangeState(GameManagerStateType::InGame, _cutscenePlayResult); }));
}

void GameManagerState_Opening::Load() {
    const std::string text = FileSaveUtil::Load(FILE_NAME);
    // With no file `_isPlayed` keeps its false, which is what makes a run the first one.
    if (text.empty()) {
        Log::Info(Text::Format("[GameManagerState_Opening] - [Load] : {0}의 json이 null입니다.", FILE_NAME));
        return;
    }
    const Json node = Json::Parse(text);
    if (!node) {
        Log::Info("[GameManagerState_Opening] - [Load] : node가 null입니다.");
        return;
    }
    _isPlayed = node[KEY_IS_PLAYED].AsBool();
    Log::Info("[GameManagerState_Opening] - [Load] : 로드를 성공했습니다.");
}

void GameManagerState_Opening::Save() const {
    FileSaveUtil::Save(FILE_NAME, Json::Object().Set(KEY_IS_PLAYED, _isPlayed).ToString());
    Log::Info("[GameManagerState_Opening] - [Save] : 세이브를 성공했습니다.");
}

}  // namespace Tarnwick
