// The facts about the application that are content, and so cannot be read from within core/.

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/scene/content_reader.h"

namespace Engine {
namespace {

struct ApplicationSettings {
    std::string name;
    std::string identifier;
    std::string version;
    std::vector<std::string> scenes;

    ENGINE_FIELDS(ApplicationSettings, name, identifier, version, scenes)
};

// The load is a member's initialiser, so it runs as the state is constructed and not on each
// question about the application.
struct SettingsState {
    Asset<ApplicationSettings> settings = Resources::Load<ApplicationSettings>("Settings/Application");
};

// The way in for all four accessors below, so each of them throws when the settings are missing.
// They return references into the loaded asset, not copies.
const ApplicationSettings& Settings() {
    const auto& settings = Global<SettingsState>().settings;
    // Without this check the dereference below would go through a null pointer.
    if (!settings) throw std::runtime_error("the game's assets were not found beside the program");
    return *settings;
}

}  // namespace

const std::string& Application::Name() {
    return Settings().name;
}

const std::string& Application::Identifier() {
    return Settings().identifier;
}

const std::string& Application::Version() {
    return Settings().version;
}

const std::vector<std::string>& Application::ScenePaths() {
    return Settings().scenes;
}

}  // namespace Engine
