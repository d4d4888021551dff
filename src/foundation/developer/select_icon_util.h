#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
class Texture;
}  // namespace Engine

/// Marks objects with icons for an authoring tool. In the running game these calls do nothing.
namespace Quillane::SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

enum class Icon {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple,
};

inline void SetIcon(Engine::SceneObject&, LabelIcon) {}
inline void SetIcon(Engine::SceneObject&, Icon) {}
inline void SetIcon(Engine::SceneObject&, [[maybe_unused]] std::string_view iconName) {}
inline void SetIconForObject(Engine::SceneObject&, const Engine::Texture*) {}
inline void RemoveIcon(Engine::SceneObject&) {}

}  // namespace Quillane::SelectIconUtil
