#pragma once

#include <vector>

namespace Engine {

class ContentNode;

/// A Hermite curve. Time is clamped to its keys; the value may overshoot them.
///
/// In content: a number (constant); `linear`, `smooth`, `easeIn` or `easeOut` (from 0 to 1); or a list of keys, each
/// `[time, value]` (tangents follow the neighbours) or `[time, value, inTangent, outTangent]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve FromContent(const ContentNode& node);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return _keys; }
    /// Returns the key's index, or -1 if that time already has one.
    int AddKey(const Key& key);
    /// Points both tangents of a key along the line between its neighbours.
    void SmoothTangents(int index);

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
