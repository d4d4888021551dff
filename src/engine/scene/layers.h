#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class ContentNode;

/// A set of layers. In content: a layer's name, a list of names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Empty for a number that is no layer.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    static LayerMask FromContent(const ContentNode& node);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

/// The up to 32 layers named in Settings/Layers. Layer 0 is the default.
class Layers {
public:
    /// -1 for an unknown name.
    static int Find(std::string_view name);
    /// Empty for an unnamed layer.
    static std::string Name(int layer);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    /// The layer that `node` names; an unknown name is a content error.
    static int FromContent(const ContentNode& node);
};

}  // namespace Engine
