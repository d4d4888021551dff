#pragma once

namespace Engine {
class Json;
}

namespace Tarnwick {

/// What a nest remembers. Its countdown runs on by the calendar while the game is closed.
struct NestSaveData {
    int EggGenerateOrder = -1;
    float CurTime = -1.0f;  ///< Seconds until the next egg, or -1.

    /// Stamped with the present date and time.
    Engine::Json Save() const;
    /// Takes the time since the stamp off the countdown; all of it when the stamp is no date.
    void Load(const Engine::Json& node);
};

}  // namespace Tarnwick
