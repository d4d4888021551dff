#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Tarnwick {

class LevelInfoView;
class MeatHUD;
class ResourcesInfoView;

/// The widgets of `InfoView`.
class InfoView_Base : public Quillane::UIBase {
    ENGINE_COMPONENT(InfoView_Base, Quillane::UIBase)
};

/// Level, meat and cargo in one panel. The play screen does not use it.
class InfoView : public InfoView_Base {
public:
    /// Leaves it hidden.
    void Init();
    void Release();
    void Show();
    void Hide();

private:
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<MeatHUD> _meatHUD;
    Engine::OptionalRef<ResourcesInfoView> _resourcesInfoView;
    Engine::OptionalRef<LevelInfoView> _levelInfoView;

    ENGINE_COMPONENT(InfoView, InfoView_Base, _group, _meatHUD, _resourcesInfoView, _levelInfoView)
};

}  // namespace Tarnwick
