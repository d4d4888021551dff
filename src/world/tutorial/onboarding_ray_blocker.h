#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

/// An invisible sheet that keeps the pointer off the screens while a guided sequence waits.
class OnboardingRayBlocker : public Quillane::UIBase {
public:
    bool IsBlock() const;
    void SetBlock(bool isBlock);

private:
    void Awake() override { SetBlock(false); }

    Engine::Ref<Engine::CanvasGroup> CVG_Group;

    ENGINE_COMPONENT(OnboardingRayBlocker, Quillane::UIBase, CVG_Group)
};

}  // namespace Tarnwick
