#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

/// One thing that the pointer, a finger or the mouse, did.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    Vector2 position{};  ///< Pixels from the lower left.
};

/// The pointer, as it stands for the whole of the present frame.
class Input {
public:
    /// What the pointer did since the last frame, in order. Downs and ups alternate.
    static std::span<const PointerEvent> PointerEvents();
    /// Pixels from the lower left.
    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    /// The fingers on the screen. The left mouse button counts as one, the right as three.
    static int TouchCount();
    /// Notches that the wheel turned; away from the player is positive.
    static float Wheel();

    // The window, an input script and tests report here. The game sees it from the next frame on.

    static void Queue(const PointerEvent& event);
    /// Lifts every finger where it is.
    static void QueueRelease();
    static void QueueWheel(float notches);
    static void QueueThreeFingers(bool held);
};

}  // namespace Engine
