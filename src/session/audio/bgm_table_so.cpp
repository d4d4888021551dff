/*
 * Looks up music entries by type through a map built from the serialized list on the first
 * request, and loads an entry's clip from its path.
 */
#include "session/audio/bgm_table_so.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

Asset<AudioClip> BGMTableSO::BGMInfo::Clip() const {
    return Resources::Load<AudioClip>("BGM/" + Path);
}

const BGMTableSO::BGMInfo* BGMTableSO::GetBGMInfo(EBGMType type) {
    if (!_infoDict) Init();
    const auto found = _infoDict->find(type);
    if (found == _infoDict->end()) {
        Log::Warning(
            Text::Format("[BGMTableSO - GetInfo] 해당 타입({0})에 대응되는 BGMInfo가 존재하지 않습니다.", type));
        return nullptr;
    }
    // Points into the map, so it holds only as long as this table lives and the map is not
    // rebuilt.
    return &found->second;
}

void BGMTableSO::Init() {
    // Creates the map even for an empty list, so the list is gone through once and not at each
    // lookup.
    _infoDict.emplace();
    for (const BGMInfo& info : _infos) {
        if (!_infoDict->emplace(info.BGMType, info).second) {
            Log::Error(
                Text::Format("[BGMTableSO - Init] _infoDict에 BGMType({0})이 동일한 요소가 존재합니다.", info.BGMType));
            return;
        }
    }
}

}  // namespace Tarnwick
