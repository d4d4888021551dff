/*
 * Parses the keyed values of one property and samples them at a time. `Parse` splits the entry's
 * name into an address and a mask of parts, then reads either a single constant or a map of timed
 * keys. The address must be known before the values, since its kind decides how they are read.
 * `Sample` relies on the keys being sorted and not empty, which `Parse` ensures.
 */
#include "engine/animation/property_track.h"

#include <algorithm>

#include "engine/scene/component_type.h"

namespace Engine {

namespace {

using EKind = PropertyAddress::EKind;
using EValue = PropertyAddress::EValue;

struct BuiltIn {
    std::string_view name;
    EKind kind;
    EValue value;
};

// `ParseAddress` tries these names before component fields, so they need no component prefix.
constexpr BuiltIn BUILT_INS[] = {
    {"position", EKind::Position, EValue::Vector3},
    {"offset", EKind::Offset, EValue::Vector3},
    {"rotation", EKind::Rotation, EValue::Vector3},
    {"scale", EKind::Scale, EValue::Vector3},
    {"anchoredPosition", EKind::AnchoredPosition, EValue::Vector2},
    {"size", EKind::Size, EValue::Vector2},
    {"active", EKind::Active, EValue::Flag},
};

// The type of a component's field decides how its keys are read; a type outside this list fails at
// parsing, not while playing.
EValue ValueOf(const std::type_info& type, const ContentNode& entry) {
    if (type == typeid(bool)) return EValue::Flag;
    if (type == typeid(float)) return EValue::Number;
    if (type == typeid(Vector2)) return EValue::Vector2;
    if (type == typeid(Vector3)) return EValue::Vector3;
    if (type == typeid(Color)) return EValue::Color;
    entry.Fail("'" + entry.Key() + "' is not a float, bool, vector or colour");
}

/// Takes a closing ".x" or ".a" off a property's name, and gives the parts that are keyed.
unsigned TakeParts(std::string_view& name) {
    if (name.size() < 3 || name[name.size() - 2] != '.') return PropertyTrack::ALL_PARTS;
    const std::size_t index = std::string_view("xyzwrgba").find(name.back());
    // Another letter after the dot is no part, so the name stays whole and is looked up as it
    // stands.
    if (index == std::string_view::npos) return PropertyTrack::ALL_PARTS;
    name.remove_suffix(2);
    // Colour letters share the bits of x to w: "scale.y" has index 1 and gives bit 2, while ".a"
    // has index 7, so 7 % 4 = 3 and bit 8.
    return 1u << (index % 4);
}

PropertyAddress ParseAddress(std::string_view name, const ContentNode& entry) {
    for (const BuiltIn& builtIn : BUILT_INS) {
        if (builtIn.name == name) return {builtIn.kind, builtIn.value};
    }
    // Short names for two component fields; from here on they take the same path as a name written
    // out in full.
    if (name == "alpha") name = "CanvasGroup._alpha";
    if (name == "interactable") name = "CanvasGroup._interactable";

    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        if (const ComponentType* type = ComponentType::Find(name.substr(0, dot))) {
            if (name.substr(dot + 1) == "enabled") return {EKind::Enabled, EValue::Flag, type};
            if (const ComponentType::FieldInfo* field = type->FindField(name.substr(dot + 1))) {
                // The name comes from the component type, not from the entry's key, because the
                // address holds only a view of it.
                return {EKind::Field, ValueOf(field->operations->type, entry), type, field->name};
            }
        }
    }
    entry.Fail("unknown property '" + entry.Key() + "'");
}

Vector4 ParseValue(const ContentNode& node, const PropertyTrack& track) {
    const EValue kind = track.address.value;
    if (kind == EValue::Flag) return Vector4(node.AsBool() ? 1.0f : 0.0f);
    // A single part is written as one number and copied to all four places, so whichever bit
    // `parts` has set finds it there.
    if (kind == EValue::Number || track.parts != PropertyTrack::ALL_PARTS) return Vector4(node.AsFloat());
    if (kind == EValue::Color) {
        const auto color = ReadContent<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    // A flat thing may leave out z.
    if (kind == EValue::Vector2 || (node.IsList() && node.Items().size() == 2)) {
        // The z left out is 1 for a scale and 0 otherwise, so `[2, 2]` as a scale does not flatten
        // the object.
        return {ReadContent<Vector2>(node), track.address.kind == EKind::Scale ? 1.0f : 0.0f, 0.0f};
    }
    return {ReadContent<Vector3>(node), 0.0f};
}

/// Reads an entry such as `0.3 outBack: 1`.
PropertyTrack::Key ParseKey(const ContentNode& entry, const PropertyTrack& track) {
    const std::string& text = entry.Key();
    char* rest = nullptr;
    const float time = std::strtof(text.c_str(), &rest);
    // `rest` still at the start means that no number was read. For "0.3 outBack" the time is 0.3
    // and `rest` points to " outBack".
    if (rest == text.c_str() || !std::isfinite(time) || time < 0.0f) entry.Fail("'" + text + "' is not a time");

    std::string_view easeName = rest;
    while (easeName.starts_with(' ')) easeName.remove_prefix(1);
    // A flag steps by default, since a linear way would pass through values between 0 and 1.
    if (easeName.empty()) easeName = track.address.value == EValue::Flag ? "step" : "linear";
    const Ease ease = FindEase(easeName);
    if (!ease) entry.Fail("unknown ease '" + std::string(easeName) + "'");
    return {time, ParseValue(entry, track), ease};
}

}  // namespace

PropertyTrack PropertyTrack::Parse(const std::string& path, const ContentNode& entry) {
    PropertyTrack track;
    std::string_view name = entry.Key();
    track.parts = TakeParts(name);
    track.address = ParseAddress(name, entry);
    track.address.path = path;
    track.place = entry.Place();

    if (!entry.IsMap()) {
        // A bare value becomes one key that holds at any time. It has no ease and needs none, as
        // `Sample` eases only towards a key that has another before it.
        track.keys.push_back({0.0f, ParseValue(entry, track)});
        return track;
    }
    for (const ContentNode& key : entry.Entries()) track.keys.push_back(ParseKey(key, track));
    if (track.keys.empty()) entry.Fail("a property needs a key");
    // Stable, so keys at the same time stay in the order written.
    std::ranges::stable_sort(track.keys, {}, &Key::time);
    return track;
}

Vector4 PropertyTrack::Sample(float time) const {
    // Finds the first key strictly later than `time`. Of several keys at exactly that time the
    // last one written wins, which allows a sudden jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    // `previous` is not later than `time` and `next` is, so the interval cannot be zero. Keys at 1
    // and 3 sampled at 1.5 give a progress of 0.25.
    const float progress = Math::InverseLerp(previous.time, next->time, time);
    // Unclamped, so that an ease that overshoots can carry the value past its key.
    return Math::LerpUnclamped(previous.value, next->value, next->ease(progress));
}

}  // namespace Engine
