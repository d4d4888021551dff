#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/property_clip.h"

namespace Engine {

/// The tracks of a cut-scene. See docs/animation.md.
struct Timeline {
    static constexpr std::string_view EXTENSIONS[] = {".timeline.yaml"};

    /// What an animator is told at a moment.
    struct AnimatorCue {
        double time = 0.0;
        std::string path;
        std::string state;  ///< Empty when it only sets parameters.
        std::vector<std::pair<std::string, float>> parameters;
    };

    /// Its length is the duration. Activation is among its tracks; signals and particle cues are its events.
    PropertyClip clip;
    std::vector<AnimatorCue> animatorCues;  ///< In the order of time.
    std::vector<ClipEvent> particleStops;   ///< Sent when the timeline is stopped.

    static Asset<Timeline> Load(const ResourceFile& file) { return Parse(file.ReadContent()); }
    static Asset<Timeline> Parse(const ContentNode& node);
};

}  // namespace Engine
