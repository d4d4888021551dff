/*
 * Finds a type's entry in the music table, loads its clip and hands both clip and volume to
 * `AudioManager`. The table and the type now chosen are shared by all calls. A lookup that fails
 * leaves the current music and its type untouched.
 */
#include "session/audio/bgm_manager.h"

#include "data/audio/audio_manager.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("BGMManager", "#8060d0");
constexpr std::string_view TABLE_PATH = "BGM/BGMTableSO";

struct Music {
    Asset<BGMTableSO> tableSO;
    EBGMType currentBGMType = EBGMType::Unknown;
};

}  // namespace

void BGMManager::Init() {
    Asset<BGMTableSO>& table = Global<Music>().tableSO;
    // Loads only while there is no table, so a failed load is tried again on the next `Play` or
    // `Stop`.
    if (!table) table = Resources::Load<BGMTableSO>(TABLE_PATH);
    if (!table) LOG.Error("TABLE_PATH(BGM/BGMTableSO)가 유효하지 않습니다.");
}

void BGMManager::Play(EBGMType type) {
    Init();
    Music& music = Global<Music>();
    if (!music.tableSO || type == music.currentBGMType) return;

    const BGMTableSO::BGMInfo* info = music.tableSO->GetBGMInfo(type);
    if (!info) {
        LOG.Warning("bgmType({0})에 대응되는 BGM정보가 Table에 존재하지 않습니다. Table 경로 : {1}", type, TABLE_PATH);
        return;
    }
    const Asset<AudioClip> clip = info->Clip();
    if (!clip) {
        Log::Warning(
            Text::Format("[BGMTableSO - GetInfo] 해당 타입({0})에 대응되는 오디오 파일이 존재하지 않습니다.", type));
        return;
    }
    AudioManager::PlayBGM(clip, info->Volume);
    // Set last, after the clip was found. Set earlier, a failed request would pass for the current
    // music and later requests for it would be ignored.
    music.currentBGMType = type;
    LOG.Log("BGM 변경 ({0})", type);
}

void BGMManager::Stop() {
    Init();
    AudioManager::StopBGMList();
    // Without this reset, `Play` would ignore a request for the music that was just stopped.
    Global<Music>().currentBGMType = EBGMType::Unknown;
    LOG.Log("BGM 중단");
}

EBGMType BGMManager::CurrentBGMType() {
    return Global<Music>().currentBGMType;
}

}  // namespace Tarnwick
