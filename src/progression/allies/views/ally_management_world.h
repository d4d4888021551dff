#pragma once

#include "foundation/ui/ui_base.h"
#include "progression/allies/views/preview_ally_model.h"

namespace Engine {
class Camera;
}

namespace Tarnwick {

/// A small stage away from the field, whose camera shows one ally to a picture of the interface.
class AllyManagementWorld : public Quillane::UIBase {
public:
    void ChangeModel(int allyID);
    void AnimateModel(PreviewAllyModel::EAnimationType type);
    /// A stage that nobody looks at should cost nothing to draw.
    void SetFilming(bool isFilming);

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<PreviewAllyModel> _model;

    ENGINE_COMPONENT(AllyManagementWorld, Quillane::UIBase, _camera, _model)
};

}  // namespace Tarnwick
