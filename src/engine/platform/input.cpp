/*
 * Collects pointer, wheel and three-finger reports and shows them to the game one frame at a time.
 * The queueing functions write to one report and the reading functions look at another; the system
 * copies the first over the second when a frame begins. What a reader sees therefore holds still
 * for a whole frame, whatever is queued meanwhile.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"

namespace Engine {
namespace {

using Kind = PointerEvent::Kind;

/// What reaches the game in one frame.
struct Report {
    std::vector<PointerEvent> events;
    Vector2 position{};
    bool isHeld = false;
    bool hasThreeFingers = false;
    float wheel = 0.0f;
};

class InputSystem : public System {
public:
    InputSystem() : System(ESystemOrder::Input) {}

    void BeginFrame() override {
        // Only the events and the wheel start afresh. Position, held state and three fingers carry
        // over, so a finger that rests without moving is still held in the next frame.
        present = next;
        next.events.clear();
        next.wheel = 0.0f;
    }

    Report present;
    Report next;
};

const Report& Present() {
    return Global<InputSystem>().present;
}

bool Happened(Kind kind) {
    return std::ranges::find(Present().events, kind, &PointerEvent::kind) != Present().events.end();
}

}  // namespace

std::span<const PointerEvent> Input::PointerEvents() {
    // The span points into the present report, so it must not be kept past the next `BeginFrame`.
    return Present().events;
}

Vector2 Input::PointerPosition() {
    return Present().position;
}

bool Input::IsPointerHeld() {
    return Present().isHeld;
}

bool Input::PointerWentDown() {
    return Happened(Kind::Down);
}

bool Input::PointerWentUp() {
    return Happened(Kind::Up);
}

int Input::TouchCount() {
    // Three fingers win over one: with both mouse buttons down this gives 3, not 4.
    return Present().hasThreeFingers ? 3 : Present().isHeld ? 1 : 0;
}

float Input::Wheel() {
    return Present().wheel;
}

void Input::Queue(const PointerEvent& event) {
    Report& next = Global<InputSystem>().next;
    // The state after this event; a move leaves it alone. Down, Down, Up, Up is thus stored as
    // Down, Move, Up, Move.
    const bool isHeld = event.kind == Kind::Move ? next.isHeld : event.kind == Kind::Down;
    // A second down, or an up without a down, only moves the pointer.
    next.events.push_back({isHeld == next.isHeld ? Kind::Move : event.kind, event.position});
    next.position = event.position;
    next.isHeld = isHeld;
}

void Input::QueueRelease() {
    Report& next = Global<InputSystem>().next;
    if (next.isHeld) Queue({Kind::Up, next.position});
    next.hasThreeFingers = false;
}

void Input::QueueWheel(float notches) {
    Global<InputSystem>().next.wheel += notches;
}

void Input::QueueThreeFingers(bool held) {
    Global<InputSystem>().next.hasThreeFingers = held;
}

}  // namespace Engine
