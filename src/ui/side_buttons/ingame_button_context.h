#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class RectTransform;
}

namespace Tarnwick {

/// What the owner of a side button hands in: when it is unlocked, how to show it, and where it is.
class IngameButtonContext {
public:
    using CheckUnlockDelegate = std::function<bool()>;
    using SetActiveButtonDelegate = std::function<void(bool)>;

    /// A missing argument is logged.
    IngameButtonContext(CheckUnlockDelegate onCheckUnlocked, SetActiveButtonDelegate onActiveButton,
                        Engine::RectTransform* buttonRTF);

    // All zero without a rectangle.
    Engine::Vector3 ButtonWorldPosition() const;
    Engine::Vector2 ButtonPivot() const;
    Engine::Vector3 ButtonLocalScale() const;
    Engine::Vector2 ButtonSizeDelta() const;

    CheckUnlockDelegate OnCheckUnlocked;
    SetActiveButtonDelegate OnActiveButton;

private:
    Engine::Ref<Engine::RectTransform> _buttonRTF;
};

}  // namespace Tarnwick
