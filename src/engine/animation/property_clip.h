#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_event.h"
#include "engine/animation/property_track.h"
#include "engine/scene/resources.h"

namespace Engine {

/// Keyed properties of an object and its descendants. See docs/animation.md.
struct PropertyClip {
    std::string name;
    float length = 0.0f;
    bool loops = false;
    std::vector<PropertyTrack> tracks;
    std::vector<ClipEvent> events;  ///< At times in seconds.

    static PropertyClip Parse(const ContentNode& entry);

    /// Reads the properties of the object that the entry's key names.
    void AddTracks(const ContentNode& entry);
    /// The time of the last key or event.
    float LastMoment() const;
};

/// The clips of one file.
struct ClipSet {
    static constexpr std::string_view EXTENSIONS[] = {".clips.yaml"};

    std::vector<PropertyClip> clips;

    static Asset<ClipSet> Load(const ResourceFile& file) { return Parse(file.ReadContent()); }
    static Asset<ClipSet> Parse(const ContentNode& node);

    /// The clip of that name, or null.
    const PropertyClip* Find(std::string_view name) const;
};

}  // namespace Engine
