#pragma once

#include <utility>

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"

namespace Tarnwick {

/// An element of a screen that a tutorial points at. The dim layer takes the tap, and passes it on by raising
/// `OnClick`.
struct OnboardingInfo {
    /// Points at nothing.
    OnboardingInfo() = default;
    OnboardingInfo(Engine::RectTransform* rtf, Engine::Event<> onClick) : RTF(rtf), OnClick(std::move(onClick)) {}
    explicit OnboardingInfo(const Engine::Button& button)
        : OnboardingInfo(&button.GetRectTransform(), button.OnClick) {}

    Engine::Ref<Engine::RectTransform> RTF;
    Engine::Event<> OnClick;
};

}  // namespace Tarnwick
