#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace Preview {

/// What the command line asks for; `--help` explains each.
struct PreviewOptions {
    std::vector<std::string> subjects;
    std::filesystem::path output = "preview.png";
    std::filesystem::path eachFolder;
    std::vector<std::filesystem::path> assetDirs;
    std::optional<Engine::Vector2Int> size;
    int columns = 0;
    Engine::Color background{0.56f, 0.78f, 0.45f, 1.0f};

    float yaw = 45.0f;
    float pitch = 50.0f;
    float fieldOfView = 32.0f;
    std::optional<float> distance;
    std::vector<Engine::Vector3> places;
    float zoom = 1.0f;
    bool usesOwnCamera = false;

    std::optional<float> turn;
    int views = 1;
    std::string material;
    bool isOutlined = true;
    std::string clip;
    int frames = 1;
    float time = 0.0f;

    /// The options, or else the status to exit with once the help or an error has been printed.
    static std::variant<PreviewOptions, int> Parse(int argc, char** argv);
};

}  // namespace Preview
