#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "world/treasure/temp_box_data.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class TreasureBoxIndicatorView;

/// Keeps the indicator view at the edge of the screen, pointing at the nearest box while that is out of sight.
class TreasureBoxIndicator {
public:
    static constexpr float PADDING_WIDTH = 105.0f;
    static constexpr float PADDING_HEIGHT = 320.0f;
    static constexpr float LIMITRECT_RADIUSFACT0R = 2.0f;

    /// Hides the view, and points at nothing until activated.
    void Init(TreasureBoxIndicatorView* view, Engine::Transform* playerTF);
    /// Deactivating it leaves the view as it stands.
    void SetActivation(bool active);
    void SetVisibility(bool isVisible);
    /// Chooses among these boxes from now on, unless deactivated.
    void PointAt(std::vector<TempBoxData> boxList);

private:
    static constexpr float RETARGET_INTERVAL = 1.5f;
    static constexpr float MAX_SQR_DISTANCE = 1e8f;

    Engine::Routine Co_IndicateTarget(std::vector<TempBoxData> boxList);
    /// Also shows its picture; null when none is left.
    TreasureBoxObject* ChooseNearest(const std::vector<TempBoxData>& boxList);
    void Display(const Engine::Transform& target);

    Engine::Ref<TreasureBoxIndicatorView> _view;
    Engine::Ref<Engine::Transform> _playerTF;
    Engine::RoutineHandle _coIndicate;
    bool _canIndicator = false;
};

}  // namespace Tarnwick
