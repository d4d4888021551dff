#pragma once

#include <string>
#include <vector>

namespace Engine {

class ContentNode;
class SceneObject;

/// A call of a method by name at a moment of a clip.
struct ClipEvent {
    double time = 0.0;
    std::string path;  ///< Of the receiving object, below the player's; empty for the player's own.
    std::string method;

    /// Reads a map from times to "Method" or "Path:Method", or to lists of them.
    static std::vector<ClipEvent> ParseAll(const ContentNode& node);

    /// False when nothing there has the method.
    bool Send(SceneObject& player) const;
};

/// The stretch of a clip's time that one frame has covered: after `from`, up to and including `to`.
struct ClipSpan {
    /// Where a span starts that is to include time 0.
    static constexpr double BEFORE_START = -1e-9;

    double from = 0.0;
    double to = 0.0;

    /// The value for `from` when playing starts at `time`.
    static double StartAt(double time) { return time > 0.0 ? time : BEFORE_START; }
    bool Covers(double time) const { return from < time && time <= to; }

    /// Appends the events that the span covers, in order. With a `period` above 0 they come round again and again.
    void Collect(const std::vector<ClipEvent>& events, double period, std::vector<const ClipEvent*>& due) const;
};

}  // namespace Engine
