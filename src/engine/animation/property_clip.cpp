/*
 * Builds property clips from content and looks them up by name. `ClipSet::Parse` makes one clip
 * per entry; within a clip, "loop", "events" and "length" are reserved, and any other key is taken
 * as an object's path, whose map goes to `AddTracks`.
 */
#include "engine/animation/property_clip.h"

#include <algorithm>

namespace Engine {

PropertyClip PropertyClip::Parse(const ContentNode& entry) {
    PropertyClip clip{.name = entry.Key()};
    for (const ContentNode& item : entry.Entries()) {
        if (item.Key() == "loop") {
            clip.loops = item.AsBool();
        } else if (item.Key() == "events") {
            clip.events = ClipEvent::ParseAll(item);
        } else if (item.Key() != "length") {
            clip.AddTracks(item);
        }
    }
    // Read only after the loop, because the fallback needs the tracks and events complete. With a
    // last key at 1.5 and an event at 2, a clip without "length" lasts 2 seconds.
    const ContentNode* length = entry.Find("length");
    clip.length = length ? length->AsFloat() : clip.LastMoment();
    if (clip.length < 0.0f) entry.Fail("a length cannot be negative");
    return clip;
}

void PropertyClip::AddTracks(const ContentNode& entry) {
    for (const ContentNode& property : entry.Entries()) tracks.push_back(PropertyTrack::Parse(entry.Key(), property));
}

float PropertyClip::LastMoment() const {
    float last = 0.0f;
    // `back` is the latest key because `PropertyTrack::Parse` sorts the keys and refuses an empty
    // list.
    for (const PropertyTrack& track : tracks) last = std::max(last, track.keys.back().time);
    for (const ClipEvent& event : events) last = std::max(last, static_cast<float>(event.time));
    return last;
}

Asset<ClipSet> ClipSet::Parse(const ContentNode& node) {
    auto set = std::make_shared<ClipSet>();
    for (const ContentNode& entry : node.Entries()) set->clips.push_back(PropertyClip::Parse(entry));
    return set;
}

const PropertyClip* ClipSet::Find(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &PropertyClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

}  // namespace Engine
