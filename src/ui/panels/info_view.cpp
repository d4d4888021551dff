/*
 * Sets up the resources and level views, where present, and shows or hides them through one canvas
 * group.
 */
#include "ui/panels/info_view.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"
#include "ui/counters/meat_hud.h"
#include "ui/panels/level_info_view.h"
#include "ui/panels/resources_info_view.h"

namespace Tarnwick {

ENGINE_REGISTER(InfoView_Base)
ENGINE_REGISTER(InfoView)

void InfoView::Init() {
    if (_resourcesInfoView) {
        _resourcesInfoView->Init();
        // The slider of the resources view gives the meat counter its spread point, so without
        // that view the point is left as it was.
        _meatHUD->SetSpreadPoint_FromUI(_resourcesInfoView->RTF_Slider()->Position());
    }
    if (_levelInfoView) _levelInfoView->Init();
    Hide();
}

void InfoView::Release() {
    if (_resourcesInfoView) _resourcesInfoView->Release();
    _resourcesInfoView = nullptr;
    _meatHUD = nullptr;
}

void InfoView::Show() {
    if (_group) Quillane::BehaviourExtensions::Show(*_group);
}

void InfoView::Hide() {
    if (_group) Quillane::BehaviourExtensions::Hide(*_group);
}

}  // namespace Tarnwick
