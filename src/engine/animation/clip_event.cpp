/*
 * Reads clip events from content, finds those that a stretch of time covers, and calls their
 * methods on the receiving objects. Collect hands out pointers into the event list, so that list
 * must stay unchanged until they have been used.
 */
#include "engine/animation/clip_event.h"

#include <algorithm>
#include <cmath>

#include "engine/core/content_node.h"
#include "engine/scene/scene_object.h"

namespace Engine {

std::vector<ClipEvent> ClipEvent::ParseAll(const ContentNode& node) {
    std::vector<ClipEvent> events;
    for (const ContentNode& entry : node.Entries()) {
        const double time = entry.KeyNode().AsFloat();
        if (time < 0.0) entry.Fail("a time cannot be negative");
        for (const ContentNode& call : entry.IsList() ? entry.Items() : std::vector{entry}) {
            const std::string& text = call.AsText();
            // The last colon splits the text, so a path may contain colons but a method may not.
            const std::size_t colon = text.rfind(':');
            if (colon == std::string::npos) {
                events.push_back({time, "", text});
            } else {
                events.push_back({time, text.substr(0, colon), text.substr(colon + 1)});
            }
        }
    }
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    return events;
}

bool ClipEvent::Send(SceneObject& player) const {
    SceneObject* receiver = path.empty() || path == "." ? &player : player.Find(path);
    return receiver && receiver->SendMessage(method);
}

void ClipSpan::Collect(const std::vector<ClipEvent>& events, double period, std::vector<const ClipEvent*>& due) const {
    if (events.empty()) return;
    const auto lapAt = [period](double time) { return period > 0.0 ? static_cast<long long>(time / period) : 0; };
    // With a period of 2 and an event at 0.5, a span from 1.5 to 4.6 visits laps 0 to 2 and tests
    // 0.5, 2.5 and 4.5; the last two are due.
    for (long long lap = lapAt(from); lap <= lapAt(to); ++lap) {
        for (const ClipEvent& event : events) {
            if (Covers(static_cast<double>(lap) * period + event.time)) due.push_back(&event);
        }
    }
}

}  // namespace Engine
