#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

/// The inside of the cave, where the team poses behind the ally screen.
class CaveController : public Engine::Component {
public:
    static constexpr float MODEL_SCALE = 2.0f;

    /// False when a slot has no anchor.
    bool TryInit();
    /// Shows the diorama and takes the camera there.
    void Show(Engine::Transform* cam);
    void Hide();

    void RefreshModel();
    void LoadModel();
    void UnloadModel();

private:
    void OnEquipEnd();
    void OnUnequipEnd();

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::Transform> _camTf;
    std::vector<Engine::Ref<Engine::Transform>> _slotTfs;
    std::vector<Engine::Ref<Engine::SceneObject>> _models;  ///< One cell for each slot.
    bool _isInit = false;

    ENGINE_COMPONENT(CaveController, Engine::Component, _root, _camTf, _slotTfs)
};

}  // namespace Tarnwick
