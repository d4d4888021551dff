#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `PurchasePlaceView`.
class PurchasePlaceView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Bg;
    Engine::Ref<Engine::Image> IMG_Fill;
    Engine::Ref<Engine::Image> IMG_Icon_Building;
    Engine::Ref<Engine::Image> IMG_Icon_Currency;
    Engine::Ref<Engine::Label> TMP_CostAmount;

    ENGINE_COMPONENT(PurchasePlaceView_Base, Quillane::UIBase, IMG_Bg, IMG_Fill, IMG_Icon_Building, IMG_Icon_Currency,
                     TMP_CostAmount)
};

/// The face of a pad: what it builds, what is left to pay, and a fill that rises towards the purchase.
class PurchasePlaceView : public PurchasePlaceView_Base {
public:
    /// Seconds of standing that fill an empty bar.
    static constexpr float FILL_TIME = 1.5f;

    Engine::Event<> OnFillAmountFull;

    void Init(const std::string& iconPath, int costType, int costParam, int costAmount);
    void SetCurrencyView(int costParam, int costAmount);
    void SetFill(int remainCost, int costAmount);
    void UpdateUI(int paiedCost, int costAmount);
    /// Words the amount in `UpdateUI`, in place of the usual short form.
    void SetCostToStringLogic(std::function<std::string(int)> logic) { _costToStringLogic = std::move(logic); }

    /// These start the bar filling or draining from where it stands, unless it already is.
    void SetProgress();
    void ReduceProgress();

private:
    Engine::Routine Co_Fill();
    Engine::Routine Co_MoveFill(float target);

    Engine::Ref<Engine::SceneObject> _panel_Cost;
    Engine::Ref<Engine::SceneObject> _panel_Free;
    std::string _prefix;
    std::function<std::string(int)> _costToStringLogic;
    Engine::RoutineHandle _coFill;
    Engine::RoutineHandle _coReduce;

    ENGINE_COMPONENT(PurchasePlaceView, PurchasePlaceView_Base, _panel_Cost, _panel_Free, _prefix)
};

}  // namespace Tarnwick
