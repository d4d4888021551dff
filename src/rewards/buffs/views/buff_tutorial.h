#pragma once

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

/// Leads a player who has never had a buff to the free one.
namespace Tarnwick::BuffTutorial {

bool IsDue();

/// Dims all but `target` and points at it; a tap there clicks `button`.
void PointAt(Engine::RectTransform& target, Engine::Button& button);

}  // namespace Tarnwick::BuffTutorial
