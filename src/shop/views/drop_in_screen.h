#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"
#include "shop/views/drop_in.h"

namespace Tarnwick {

/// A screen that drops in when it opens, and tells whoever opened it when it has closed.
class DropInScreen : public Quillane::UIBase {
protected:
    void Open(std::function<void()> onHideCallback);
    /// The callback runs once, however often the screen is closed.
    void Close();

private:
    Engine::Ref<Engine::RectTransform> RTF_Top;
    std::vector<Engine::Ref<LeafDecoAni>> _leafDecoAnis;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvasGroups;
    Engine::Curve _curveShowDirecting = Engine::Curve::Linear(0, 0, 1, 1);
    float _showDirectingDuration = 0.25f;

    Engine::RoutineHandle _coShow;
    std::function<void()> _onHideCallback;

    ENGINE_COMPONENT(DropInScreen, Quillane::UIBase, RTF_Top, _leafDecoAnis, _canvasGroups, _curveShowDirecting,
                     _showDirectingDuration)
};

}  // namespace Tarnwick
