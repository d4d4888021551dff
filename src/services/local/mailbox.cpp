/*
 * Queues messages with a due time and runs those that are due, from BeginFrame while the runtime
 * is suspended and from AfterUpdate.
 */
#include "services/local/mailbox.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/runtime.h"

namespace Services {

void Mailbox::Post(std::function<void()> message, double delaySeconds) {
    Engine::Global<Mailbox>()._letters.push_back({Engine::Time::Real() + delaySeconds, std::move(message)});
}

void Mailbox::BeginFrame() {
    if (Engine::Runtime::IsSuspended()) Deliver();
}

void Mailbox::AfterUpdate() {
    Deliver();
}

void Mailbox::Deliver() {
    for (Letter& letter : std::exchange(_letters, {})) {
        if (letter.due > Engine::Time::Real()) {
            _letters.push_back(std::move(letter));
            continue;
        }
        // The letters were taken out of the list, so an exception that escaped here would lose the
        // ones not yet reached.
        try {
            letter.message();
        } catch (...) {
            Engine::Log::CurrentException("a service's notification");
        }
    }
}

}  // namespace Services
