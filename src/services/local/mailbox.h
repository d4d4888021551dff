#pragma once

#include <functional>
#include <vector>

#include "engine/core/system.h"

namespace Services {

/// Carries the stand-ins' answers to the frame's notification phase, as if they had come from outside. It runs on
/// real time, and goes on while an ad holds the game still.
class Mailbox final : public Engine::System {
public:
    Mailbox() : System(Engine::ESystemOrder::Services) {}

    /// Whatever is posted during a delivery waits for the next frame.
    static void Post(std::function<void()> message, double delaySeconds = 0.0);

private:
    struct Letter {
        double due;
        std::function<void()> message;
    };

    void BeginFrame() override;
    void AfterUpdate() override;
    void Deliver();

    std::vector<Letter> _letters;
};

}  // namespace Services
