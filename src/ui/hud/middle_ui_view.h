#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Tarnwick {

class ResourcesInfoView;

/// The widgets of `MiddleUIView`.
class MiddleUIView_Base : public Quillane::UIBase {
    ENGINE_COMPONENT(MiddleUIView_Base, Quillane::UIBase)
};

/// Holds the cargo panel.
class MiddleUIView : public MiddleUIView_Base {
public:
    void Init();
    void Release();
    void Show();
    void Hide();

    /// The world position of the cargo's bar.
    Engine::Vector3 SilderPos() const;
    ResourcesInfoView* GetResourcesInfoView() const { return _resourcesInfoView; }

private:
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<ResourcesInfoView> _resourcesInfoView;

    ENGINE_COMPONENT(MiddleUIView, MiddleUIView_Base, _group, _resourcesInfoView)
};

}  // namespace Tarnwick
