/*
 * Turns a cut-scene's content into one property clip plus animator cues and particle stops.
 * Activation becomes step-keyed tracks behind the property tracks, and particle spans become
 * events beside the signals. Events and cues are gathered section by section, then sorted by time.
 * The length comes last, because its default is the latest moment of everything gathered.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/scene/content_reader.h"

namespace Engine {

namespace {

// Without an `end`, what was started is not ended by the timeline itself.
struct Span {
    float start = 0.0f;
    std::optional<float> end;
};

/// Reads a bare start, `[start, end]`, or a list of such pairs.
std::vector<Span> ParseSpans(const ContentNode& node) {
    if (node.IsScalar()) return {{node.AsFloat(), std::nullopt}};
    std::vector<Span> spans;
    // The first item alone decides the form: `[1, 2]` is one pair, `[[1, 2], [4, 5]]` a list of
    // them.
    const bool isNested = !node.Items().empty() && node.Items().front().IsList();
    // A single pair is wrapped in a vector, so both forms run through the same loop.
    for (const ContentNode& item : isNested ? node.Items() : std::vector{node}) {
        const auto [start, end] = ReadContent<std::array<float, 2>>(item);
        // A pair may begin where the one before it ended, but not earlier, and the first not
        // before 0. `[[0, 1], [1, 3]]` passes; `[[0, 2], [1, 3]]` fails.
        if (start > end || start < (spans.empty() ? 0.0f : *spans.back().end)) item.Fail("the times must rise");
        spans.push_back({start, end});
    }
    return spans;
}

PropertyTrack ParseActivation(const ContentNode& entry) {
    PropertyTrack track{.place = entry.Place()};
    track.address = {.kind = PropertyAddress::EKind::Active, .value = PropertyAddress::EValue::Flag};
    track.address.path = entry.Key();
    const auto addKey = [&](float time, float value) {
        track.keys.push_back({time, Vector4(value), FindEase("step")});
    };
    // Keeps the object inactive until its first span. If a span starts at 0, its key comes second
    // at that time, and sampling takes the later of two equal keys.
    addKey(0.0f, 0.0f);
    for (const Span& span : ParseSpans(entry)) {
        addKey(span.start, 1.0f);
        if (span.end) addKey(*span.end, 0.0f);
    }
    return track;
}

void AddParticles(Timeline& timeline, const ContentNode& entry) {
    for (const Span& span : ParseSpans(entry)) {
        timeline.clip.events.push_back({span.start, entry.Key(), "Play"});
        if (span.end) timeline.clip.events.push_back({*span.end, entry.Key(), "Stop"});
    }
    // Added once per entry, whatever its spans, so stopping the player halfway through a span
    // still ends the particles.
    timeline.particleStops.push_back({0.0, entry.Key(), "Stop"});
}

void AddAnimatorCues(Timeline& timeline, const ContentNode& entry) {
    for (const ContentNode& moment : entry.Entries()) {
        Timeline::AnimatorCue cue{moment.KeyNode().AsFloat(), entry.Key()};
        if (moment.IsScalar()) {
            cue.state = moment.AsText();
        } else {
            for (const ContentNode& value : moment.Entries()) {
                // Parameters are kept as floats, so true becomes 1 and false 0.
                cue.parameters.emplace_back(value.Key(), value.IsNumber() ? value.AsFloat() : float(value.AsBool()));
            }
        }
        timeline.animatorCues.push_back(std::move(cue));
    }
}

std::span<const ContentNode> EntriesOf(const ContentNode& map, std::string_view key) {
    const ContentNode* node = map.Find(key);
    // A section left out gives an empty span, so the loops in `Parse` need no check of their own.
    return node ? std::span(node->Entries()) : std::span<const ContentNode>();
}

}  // namespace

Asset<Timeline> Timeline::Parse(const ContentNode& node) {
    node.AllowOnly({"duration", "properties", "activation", "particles", "animators", "signals"});
    auto timeline = std::make_shared<Timeline>();
    PropertyClip& clip = timeline->clip;
    if (const ContentNode* signals = node.Find("signals")) clip.events = ClipEvent::ParseAll(*signals);
    for (const ContentNode& entry : EntriesOf(node, "properties")) clip.AddTracks(entry);
    // Marks where the activation tracks begin, so that the trimming at the end leaves keyed
    // properties alone.
    const std::size_t firstActivation = clip.tracks.size();
    for (const ContentNode& entry : EntriesOf(node, "activation")) clip.tracks.push_back(ParseActivation(entry));
    for (const ContentNode& entry : EntriesOf(node, "particles")) AddParticles(*timeline, entry);
    for (const ContentNode& entry : EntriesOf(node, "animators")) AddAnimatorCues(*timeline, entry);
    // Stable, so at equal times signals stay ahead of particle cues.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    std::ranges::stable_sort(timeline->animatorCues, {}, &AnimatorCue::time);

    // `back` is the latest cue only because of the sort above.
    const double lastCue = timeline->animatorCues.empty() ? 0.0 : timeline->animatorCues.back().time;
    clip.length = ReadContent(node, "duration", std::max(clip.LastMoment(), static_cast<float>(lastCue)));
    if (clip.length < 0.0f) node.Fail("a duration cannot be negative");
    // What is active up to the end stays so while the time holds there.
    for (PropertyTrack& track : std::span(clip.tracks).subspan(firstActivation)) {
        // Drops a closing "off" key at or past the end. With a duration of 5, a span `[2, 5]` has
        // keys 0 off, 2 on, 5 off; without the last one the object is still active at 5.
        if (track.keys.back().time >= clip.length && track.keys.back().value.x == 0.0f) track.keys.pop_back();
    }
    return timeline;
}

}  // namespace Engine
