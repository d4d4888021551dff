#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/scene/asset.h"

namespace Engine {
class AudioClip;
}

namespace Tarnwick {

/// The pieces of music.
enum class EBGMType : int {
    Unknown = -1,
    Stage_1 = 1,
    Stage_2 = 2,
    Stage_3 = 3,
    Stage_4 = 4,
    Stage_5 = 5,
    Stage_6 = 6,
    Stage_7 = 7,
    Stage_8 = 8,
    Stage_5_2 = 100,
};
ENGINE_ENUM(EBGMType, Unknown, Stage_1, Stage_2, Stage_3, Stage_4, Stage_5, Stage_6, Stage_7, Stage_8, Stage_5_2)

/// The settings that give each piece of music its file and its volume.
class BGMTableSO {
public:
    struct BGMInfo {
        EBGMType BGMType = EBGMType::Unknown;
        std::string Path;  ///< Below the folder BGM.
        float Volume = 1.0f;

        Engine::Asset<Engine::AudioClip> Clip() const;

        ENGINE_FIELDS(BGMInfo, BGMType, Path, Volume)
    };

    /// Null, with a warning, for a type that is not listed.
    const BGMInfo* GetBGMInfo(EBGMType type);

    ENGINE_FIELDS(BGMTableSO, _infos)

private:
    void Init();

    std::vector<BGMInfo> _infos;
    std::optional<std::map<EBGMType, BGMInfo>> _infoDict;
};

}  // namespace Tarnwick
