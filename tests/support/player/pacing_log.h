#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// Watches a playthrough, over all its launches, and notes when things happened. Times are seconds of play.
class PacingLog {
public:
    /// A span in which nothing was earned or bought.
    struct Lull {
        double start = 0;
        double length = 0;
    };

    /// After each frame of a session, with the seconds of processor time that it took.
    void OnFrame(double cost);

    double Now() const;
    std::optional<double> FirstKill() const { return _firstKill; }
    std::optional<double> FirstAlly() const { return _firstAlly; }
    /// When each level was reached.
    const std::map<int, double>& Levels() const { return _levels; }
    /// Only levels, quests, eggs, boxes and purchases end a lull: mere kills and meat do not.
    Lull LongestLull() const { return _longestLull; }
    /// Seconds since the last of those.
    double PresentLull() const { return Now() - _lastGain; }
    /// When an advertisement of either kind covered the game.
    const std::vector<double>& Ads() const { return _ads; }

    /// A line for each level, and the cost of a frame.
    std::string Report() const;

private:
    void Sample();

    std::vector<float> _frameCosts;
    std::optional<double> _firstKill;
    std::optional<double> _firstAlly;
    std::map<int, double> _levels;
    std::string _levelLines;
    int _gainCount = 0;
    double _lastGain = 0;
    Lull _longestLull;
    std::vector<double> _ads;
    bool _wasCovered = false;
};

}  // namespace Testing
