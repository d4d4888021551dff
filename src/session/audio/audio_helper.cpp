/*
 * Turns each named member of `AudioName` into a clip path and keeps, per name, the handles of the
 * plays still going. `FindSound` fills this shared table on first use, so callers need no set-up.
 * `PlaySFX` prunes and counts those handles before it asks `AudioManager` for another play.
 */
#include "session/audio/audio_helper.h"

#include <map>

#include "data/audio/audio_manager.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view SUB_PATH = "Sounds";

struct Sound {
    std::string path;
    std::vector<AudioPlayInfo> plays;
};

struct Sounds {
    std::map<AudioName, Sound> byName;
};

Sound* FindSound(AudioName name) {
    auto& sounds = Global<Sounds>().byName;
    if (sounds.empty()) AudioHelper::Init();
    const auto found = sounds.find(name);
    return found != sounds.end() ? &found->second : nullptr;
}

}  // namespace

void AudioHelper::Init() {
    // `Button_Click` becomes "Sounds/Button_Click". Running this again also empties the lists of
    // plays, so the count of each sound starts from zero.
    for (const auto& [text, name] : EnumMembers<AudioName>()) {
        Global<Sounds>().byName[name] = {Text::Format("{0}/{1}", SUB_PATH, text), {}};
    }
}

AudioPlayInfo AudioHelper::PlaySFX(AudioName name, float volume, float pitch, bool loop, float delay) {
    if (AudioManager::IsMuteSFX() || name == AudioName::None) return {};
    Sound* sound = FindSound(name);
    if (!sound) return {};

    // Finished plays must go before the count, or a sound would fall silent for good after its
    // twentieth play.
    std::erase_if(sound->plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
    if (std::ssize(sound->plays) >= MAX_PLAY_COUNT) return {};
    return sound->plays.emplace_back(AudioManager::PlaySFX(sound->path, volume, pitch, loop, delay));
}

std::string AudioHelper::GetPath(AudioName name) {
    if (const Sound* sound = FindSound(name)) return sound->path;
    Log::Warning(Text::Format("[{0} - {1}] Dict is not contains {2} !", "AudioHelper", "GetPath", name));
    return {};
}

}  // namespace Tarnwick
