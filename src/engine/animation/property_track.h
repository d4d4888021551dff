#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace Engine {

class ContentNode;
struct ComponentType;

/// Something of an object that a clip can key. Every value is handled as up to four numbers; a flag is 0 or 1.
struct PropertyAddress {
    enum class EKind { Position, Offset, Rotation, Scale, AnchoredPosition, Size, Active, Enabled, Field };
    enum class EValue { Flag, Number, Vector2, Vector3, Color };

    EKind kind = EKind::Position;
    EValue value = EValue::Vector3;
    const ComponentType* component = nullptr;  ///< For `Enabled` and `Field`.
    std::string_view field;
    std::string path;  ///< Below the player's object; "." for that object.

    bool operator==(const PropertyAddress&) const = default;
};

/// The keys of one property.
struct PropertyTrack {
    static constexpr unsigned ALL_PARTS = 0b1111;

    struct Key {
        float time = 0.0f;
        Vector4 value{0.0f};
        Ease ease = nullptr;  ///< Of the way to this key.
    };

    PropertyAddress address;
    unsigned parts = ALL_PARTS;  ///< A bit for each of the four numbers that it keys.
    std::vector<Key> keys;       ///< At least one, in the order of time.
    std::string place;           ///< Where it was written, for error lines.

    /// Reads the entry of one property in the map of the object at `path`.
    static PropertyTrack Parse(const std::string& path, const ContentNode& entry);

    Vector4 Sample(float time) const;
};

}  // namespace Engine
