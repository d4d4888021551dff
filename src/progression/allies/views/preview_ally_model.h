#pragma once

#include "engine/core/enum.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {
class Animator;
struct AnimatorController;
}  // namespace Engine

namespace Tarnwick {

/// Holds one ally's model, on the layer that only a preview camera sees.
class PreviewAllyModel : public Engine::Component {
public:
    /// The names are the triggers of the preview's controller.
    enum class EAnimationType : int { Unknown = -1, Idle = 1, Roar = 2 };

    /// An unknown id keeps the present model.
    void ChangeModel(int allyID);
    void Animate(EAnimationType type);

private:
    void FitToModel();

    Engine::LayerMask _layerMask;
    Engine::Asset<Engine::AnimatorController> _aniController;
    /// The diagonal of the model that just fills the picture; 0 leaves every model at its own size.
    float _fullSize = 0.0f;
    Engine::Ref<Engine::SceneObject> _model;
    Engine::Ref<Engine::Animator> _animator;

    ENGINE_COMPONENT(PreviewAllyModel, Engine::Component, _layerMask, _aniController, _fullSize)
};
ENGINE_ENUM(PreviewAllyModel::EAnimationType, Unknown, Idle, Roar)

}  // namespace Tarnwick
