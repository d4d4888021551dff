/*
 * Turns a click sound's enum value into a resource path, loads the clip and plays it. Play goes
 * through GetClip and stays silent when that gives null.
 */
#include "progression/allies/views/audio_type.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

Quillane::AudioManager::Clip EAudioTypeExtension::GetClip(EAudioType type) {
    if (type < EAudioType::Click_1 || type > EAudioType::Click_4) {
        Engine::Log::Error(Engine::Text::Format("EAudioType({0})에 대응되는 파일 이름이 없습니다.", type));
        return nullptr;
    }
    // File names count from 1 and the enum from 0, so Click_3, whose value is 2, loads
    // "AllyManagement/SFX/click3".
    const std::string path = Engine::Text::Format("{0}/click{1}", PREFIX_PATH, static_cast<int>(type) + 1);
    auto clip = Engine::Resources::Load<Engine::AudioClip>(path);
    if (!clip) Engine::Log::Warning(Engine::Text::Format("오디오 클립을 찾을 수 없습니다. (경로 : {0})", path));
    return clip;
}

void EAudioTypeExtension::Play(EAudioType type) {
    if (const auto clip = GetClip(type)) Quillane::AudioManager::PlaySFX(clip);
}

}  // namespace Tarnwick
