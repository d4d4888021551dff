/*
 * Passes the calls of the middle HUD on to its canvas group and its cargo panel. Showing and
 * hiding act on the group, while setup and release go to the panel.
 */
#include "ui/hud/middle_ui_view.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"
#include "ui/panels/resources_info_view.h"

namespace Tarnwick {

ENGINE_REGISTER(MiddleUIView_Base)
ENGINE_REGISTER(MiddleUIView)

void MiddleUIView::Init() {
    if (_resourcesInfoView) _resourcesInfoView->Init();
}

void MiddleUIView::Release() {
    // The panel is released before its reference is dropped. After that, `Init`, `Show` and `Hide`
    // find null and do nothing.
    if (_resourcesInfoView) _resourcesInfoView->Release();
    _group = nullptr;
    _resourcesInfoView = nullptr;
}

void MiddleUIView::Show() {
    if (_group) Quillane::BehaviourExtensions::Show(*_group);
}

void MiddleUIView::Hide() {
    if (_group) Quillane::BehaviourExtensions::Hide(*_group);
}

Engine::Vector3 MiddleUIView::SilderPos() const {
    return _resourcesInfoView->RTF_Slider()->Position();
}

}  // namespace Tarnwick
