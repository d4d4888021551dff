#pragma once

#include <functional>
#include <vector>

#include "data/kinds/condition_type.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class TreasureBoxIndicatorView;
class TreasureBoxObject;
class TreasureBoxPopupView;
class TreasureBoxPos;

/// Decides when and where treasure boxes appear, and pays out the ones that are opened.
class TreasureBoxManager {
public:
    /// Hides both views and loads which hidden boxes have been found. `onShowPopupAction` switches the joystick.
    static void SetInitData(TreasureBoxPopupView* view, TreasureBoxIndicatorView* indicatorView,
                            Engine::Transform* playerTF, std::function<void(bool)> onShowPopupAction);
    /// Adds to the places where boxes of that kind appear.
    static void SetTreasureBoxPosition(EConditionType conditionType,
                                       const std::vector<Engine::Ref<TreasureBoxPos>>& boxPosListData);

    /// Spawns whatever the tables give for the occasion. `param` is the new level or the enemy's id, and only a
    /// boss's box lies at `regenPos`.
    static void RegenTreasureBox(EConditionType conditionType, Engine::Vector3 regenPos, int param);
    /// The box in the field that was spawned with that `param`, or null.
    static TreasureBoxObject* TryGetTreasureBoxObj(EConditionType condition, int param);
    /// Scales all boxes, present and future, to keep up with the dinosaur.
    static void SetBoxSize(int sizelevel);

    /// Starts or stops pointing at the nearest box that is off screen.
    static void SetIndicatorActivation(bool active);
    static void SetIndicatorVisibility(bool isVisible);

    static void CreateCheat_HiddenBox();
    static void CreateCheat_FieldBox();
    static void AllClearCheat();
};

}  // namespace Tarnwick
