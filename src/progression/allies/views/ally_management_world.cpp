/*
 * Passes the screen's preview requests on to the stage's model and camera.
 */
#include "progression/allies/views/ally_management_world.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyManagementWorld)

void AllyManagementWorld::ChangeModel(int allyID) {
    _model->ChangeModel(allyID);
}

void AllyManagementWorld::AnimateModel(PreviewAllyModel::EAnimationType type) {
    _model->Animate(type);
}

void AllyManagementWorld::SetFilming(bool isFilming) {
    // Switches the camera alone; the model keeps the ally it was given.
    _camera->SetEnabled(isFilming);
}

}  // namespace Tarnwick
