#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset.h"

namespace Quillane {

/// How the spinner's icon moves. `HeartBeat` leaves it still.
enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };
ENGINE_ENUM(EPartsOfScreenIconDirectingStyle, Rotation, HeartBeat)

/// How the overlay and the spinner look. A layer without settings stays as its template has it.
struct SimpleLoadingSettings {
    struct FullOfScreen {
        Engine::Color DimdColor = Engine::Color::Black();
        Engine::Asset<Engine::Sprite> Thumbnail;  ///< None hides the picture.
        float Duration_show = 0.25f;
        float Duration_hide = 0.25f;

        ENGINE_FIELDS(FullOfScreen, DimdColor, Thumbnail, Duration_show, Duration_hide)
    };

    struct PartsOfScreen {
        Engine::Color DimdColor = Engine::Color::Clear();
        Engine::Asset<Engine::Sprite> LoadingIcon;  ///< None keeps the template's icon.
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        float DirectingSpeed = 1.0f;  ///< Turns per second.

        ENGINE_FIELDS(PartsOfScreen, DimdColor, LoadingIcon, DirectingStyle, DirectingSpeed)
    };

    std::optional<FullOfScreen> FullOfScreenInfo;
    std::optional<PartsOfScreen> PartsOfScreenInfo;

    ENGINE_FIELDS(SimpleLoadingSettings, FullOfScreenInfo, PartsOfScreenInfo)
};

}  // namespace Quillane
