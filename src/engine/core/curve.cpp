/*
 * Evaluates cubic Hermite segments between keys, and builds such curves from numbers, names or
 * lists of keys. The search in `Evaluate` needs the keys in order of time, so each way in keeps
 * that order: the constructor sorts, `FromContent` refuses times that do not rise, and `AddKey`
 * inserts in place. Tangents are slopes, value per unit of time, and are scaled by a segment's
 * length only on evaluation.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/content_node.h"

namespace Engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time keep the order given.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Curve({{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// The tangents stay 0, so the curve is level at both ends: from 0 to 1, a quarter of the way gives
// 0.15625.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::FromContent(const ContentNode& node) {
    if (node.IsScalar()) {
        const std::string& name = node.AsText();
        if (name == "linear") return Linear(0, 0, 1, 1);
        if (name == "smooth") return EaseInOut(0, 0, 1, 1);
        if (name == "easeIn") return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
        if (name == "easeOut") return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
        return Constant(node.AsFloat());
    }

    Curve curve;
    for (const ContentNode& item : node.Items()) {
        const auto& numbers = item.Items();
        if (numbers.size() != 2 && numbers.size() != 4) item.Fail("a key is [time, value] or [time, value, in, out]");
        Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        if (numbers.size() == 4) key = {key.time, key.value, numbers[2].AsFloat(), numbers[3].AsFloat()};
        if (!curve._keys.empty() && key.time <= curve._keys.back().time) item.Fail("the keys' times must rise");
        curve._keys.push_back(key);
    }
    // This waits until all the keys are read, because a tangent needs the key after it too. Each
    // item made one key, so the indices agree.
    for (int i = 0; i < std::ssize(curve._keys); ++i) {
        if (node.Items()[i].Items().size() == 2) curve.SmoothTangents(i);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Negated so that a NaN time also ends here, with the first value, and does not reach the
    // search.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // Time now lies strictly between the first and last keys, so there is a key on either side and
    // the span is above 0.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from->value + t * span * from->outTangent) +
           t * t * ((1 + 2 * u) * to->value - u * span * to->inTangent);
}

int Curve::AddKey(const Key& key) {
    // Gives the first key that is not earlier: either the one with this very time, or the place
    // that keeps the order. Later keys move up by one index.
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Key::time);
    if (place != _keys.end() && place->time == key.time) return -1;
    const int index = static_cast<int>(place - _keys.begin());
    _keys.insert(place, key);
    return index;
}

// An end key stands in for its missing neighbour, which makes the slope one-sided; a lone key gets
// 0. For the keys [0, 0], [1, 1] and [3, 1], the middle slope is 1/3.
void Curve::SmoothTangents(int index) {
    const Key& before = _keys.at(std::max(index - 1, 0));
    const Key& after = _keys.at(std::min(index + 1, static_cast<int>(_keys.size()) - 1));
    const float slope = after.time == before.time ? 0 : (after.value - before.value) / (after.time - before.time);
    _keys.at(index).inTangent = _keys.at(index).outTangent = slope;
}

}  // namespace Engine
