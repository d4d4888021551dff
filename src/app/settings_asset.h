#pragma once

#include <string_view>

#include "engine/core/global.h"
#include "engine/scene/content_reader.h"

namespace Quillane {

/// The one instance of a settings class, read on first use. A build without the asset gets the class's defaults.
template <class Settings>
Settings& SettingsAsset(std::string_view resourcePath) {
    struct Held {
        Engine::Asset<Settings> asset;
    };
    Engine::Asset<Settings>& asset = Engine::Global<Held>().asset;
    if (!asset) asset = Engine::Resources::Load<Settings>(resourcePath);
    if (!asset) asset = std::make_shared<Settings>();
    return *asset;
}

}  // namespace Quillane
